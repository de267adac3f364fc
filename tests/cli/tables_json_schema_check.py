"""Runs the built rankora-cli with write_json_file on over the examples,
some golden cases and the real seasons (when their folders exist), and
validates every Tables/<league>.json it writes against the schema.

Usage: tables_json_schema_check.py CLI SCHEMA EXAMPLES CASES SEASONS OPEN_DATA CASE...
"""

import json
import os
import pathlib
import shlex
import shutil
import subprocess
import sys
import tempfile

import jsonschema

INPUT_EXTENSIONS = {".csv", ".txt", ".json"}


def case_run(folder):
    """The files to copy and the arguments of a case or example folder."""
    args = []
    inputs = []
    league = None
    for path in sorted(folder.iterdir()):
        if not path.is_file():
            continue
        if path.name == "args.txt":
            args = path.read_text(encoding="utf-8").splitlines()
            continue
        inputs.append(path)
        if path.suffix in INPUT_EXTENSIONS:
            league = path.name
    return inputs, args + [league]


def season_run(folder):
    """A real season: its league.csv and the arguments of its args.txt, on one line."""
    args = shlex.split((folder / "args.txt").read_text(encoding="utf-8"))
    return [folder / "league.csv"], args + ["league.csv"]


def runs(examples, cases, seasons, open_data, case_names):
    for folder in sorted(p for p in examples.iterdir() if p.is_dir()):
        yield "example " + folder.name, case_run(folder)
    for name in case_names:
        yield "case " + name, case_run(cases / name)
    if seasons.is_dir():
        for folder in sorted(p for p in seasons.iterdir() if p.is_dir()):
            yield "season " + folder.name, season_run(folder)
    if open_data.is_dir():
        for path in sorted(open_data.glob("*.json")):
            yield "open data " + path.name, ([path], [path.name])


def check(cli, validator, label, inputs, args):
    with tempfile.TemporaryDirectory() as work:
        for path in inputs:
            shutil.copy(path, work)
        environment = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "TZ": "UTC", "PATH": os.environ.get("PATH", "")}
        result = subprocess.run([cli, "--set", "write_json_file=1"] + args, cwd=work, env=environment,
                                capture_output=True, timeout=600)
        if result.returncode != 0:
            return [f"{label}: exit {result.returncode}: {result.stderr.decode(errors='replace')}"]
        written = sorted(pathlib.Path(work, "Tables").glob("*.json"))
        if len(written) != 1:
            return [f"{label}: wrote {len(written)} JSON files"]
        data = written[0].read_bytes()
        if data.count(b"\n") != 1 or not data.endswith(b"\n"):
            return [f"{label}: the document is not one line"]
        document = json.loads(data.decode("utf-8"))
        failures = [f"{label}: {'/'.join(map(str, error.absolute_path))}: {error.message[:300]}"
                    for error in validator.iter_errors(document)][:5]
        # The same document on standard output, in place of the tables; lots
        # are drawn anew for every run, so a document that holds them differs.
        result = subprocess.run([cli, "--json", "-"] + args, cwd=work, env=environment, capture_output=True,
                                timeout=600)
        if result.returncode != 0 or (result.stdout != data and b'"lots"' not in data):
            failures.append(f"{label}: --json - wrote other bytes than Tables/{written[0].name}")
        return failures


def check_json_lines(cli, validator, examples):
    """Many leagues with --json -: one valid document a line, in argument order,
    and the tables' text and summary on standard error."""
    files = sorted(path for path in examples.glob("*/*") if path.suffix in INPUT_EXTENSIONS)
    with tempfile.TemporaryDirectory() as work:
        names = []
        for number, path in enumerate(files):
            name = f"{len(files) - number:02d}_{path.name}"
            shutil.copy(path, pathlib.Path(work, name))
            names.append(name)
        environment = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "TZ": "UTC", "PATH": os.environ.get("PATH", "")}
        # A league that cannot be read under these settings has no line.
        expected = [name.rsplit(".", 1)[0] for name in names
                    if subprocess.run([cli, name], cwd=work, env=environment, capture_output=True,
                                      timeout=600).returncode == 0]
        result = subprocess.run([cli, "--json", "-", "--jobs", "3"] + names, cwd=work, env=environment,
                                capture_output=True, timeout=600)
        lines = result.stdout.decode("utf-8").splitlines()
        leagues = [json.loads(line)["league"] for line in lines]
        failures = []
        if leagues != expected:
            failures.append(f"JSON Lines: leagues {leagues}, not {expected} (exit {result.returncode})")
        if b"leagues: " not in result.stderr:
            failures.append("JSON Lines: no summary on standard error")
        for line in lines:
            failures += [f"JSON Lines: {error.message[:300]}" for error in validator.iter_errors(json.loads(line))][:5]
        return failures


def check_manual_sample(validator, manual):
    """The sample document the manual shows is one the schema takes."""
    text = manual.read_text(encoding="utf-8")
    start = text.index("```json", text.index("### Tables as JSON")) + len("```json")
    sample = json.loads(text[start:text.index("```", start)])
    return [f"manual sample: {'/'.join(map(str, error.absolute_path))}: {error.message[:300]}"
            for error in validator.iter_errors(sample)][:5]


def main():
    cli, schema_path, examples, cases, seasons, open_data = sys.argv[1:7]
    schema = json.loads(pathlib.Path(schema_path).read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = []
    checked = 0
    for label, (inputs, args) in runs(pathlib.Path(examples), pathlib.Path(cases), pathlib.Path(seasons),
                                      pathlib.Path(open_data), sys.argv[7:]):
        failures += check(cli, validator, label, inputs, args)
        checked += 1
    failures += check_json_lines(cli, validator, pathlib.Path(examples))
    checked += 1
    failures += check_manual_sample(validator, pathlib.Path(schema_path).parent / "manual.md")
    checked += 1
    for failure in failures:
        print(failure)
    print(f"{checked} runs checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
