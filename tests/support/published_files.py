#!/usr/bin/python3
"""Reads Rankora's HTML page back with a real reader.

  published_files.py html PAGE
      Parses PAGE with html5lib in strict mode (any parse error fails), checks
      that it declares UTF-8, holds no script and loads nothing from
      elsewhere, and that every table row spans the heading. Prints what a
      reader gets: the title, the made line, and each table's heads and rows,
      one JSON list of cell texts per line ("row*" for a row of a team moved
      to the bottom), then the note, if any.

Exits 1 and says why when a check fails, 2 when a reader is missing.
"""

import json
import sys


def fail(message):
    print(message)
    sys.exit(1)


def check_html(path):
    try:
        import html5lib
    except ImportError:
        print("html5lib is missing")
        sys.exit(2)
    with open(path, "rb") as page:
        data = page.read()
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    try:
        document = parser.parse(data)
    except html5lib.html5parser.ParseError as error:
        fail("not valid HTML: %s %s" % (error, parser.errors))
    encoding = parser.tokenizer.stream.charEncoding[0].name
    if encoding != "utf-8":
        fail("the page reads as %s, not utf-8" % encoding)
    for element in document.iter():
        if not isinstance(element.tag, str):
            continue
        if element.tag in ("script", "link", "img", "iframe", "object", "embed", "base"):
            fail("the page holds <%s>" % element.tag)
        for name, value in element.attrib.items():
            if name in ("src", "href", "srcset", "action") or name.startswith("on"):
                fail("<%s %s=%r> on the page" % (element.tag, name, value))
    for style in document.iter("style"):
        if "url(" in (style.text or "") or "@import" in (style.text or ""):
            fail("the style sheet loads something")

    def text(element):
        return "".join(element.itertext())

    print("title " + json.dumps(text(document.find(".//title")), ensure_ascii=False))
    print("h1 " + json.dumps(text(document.find(".//h1")), ensure_ascii=False))
    print("made " + json.dumps(text(document.find(".//p[@class='made']")), ensure_ascii=False))
    for section in document.iter("section"):
        print("table " + json.dumps(text(section.find("h2")), ensure_ascii=False))
        heads = [text(cell) for cell in section.findall(".//thead/tr/th")]
        print("head " + json.dumps(heads, ensure_ascii=False, separators=(",", ":")))
        for row in section.findall(".//tbody/tr"):
            cells = [text(cell) for cell in row if cell.tag in ("td", "th")]
            if len(cells) != len(heads):
                fail("a row of %d cells under %d heads" % (len(cells), len(heads)))
            marker = "row*" if row.get("class") == "moved" else "row"
            print(marker + " " + json.dumps(cells, ensure_ascii=False, separators=(",", ":")))
    note = document.find(".//p[@class='note']")
    if note is not None:
        print("note " + json.dumps(text(note), ensure_ascii=False))


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "html":
        check_html(arguments[1])
    else:
        print(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv[1:])
