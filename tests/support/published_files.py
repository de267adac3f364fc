#!/usr/bin/python3
"""Reads Rankora's HTML page and workbook back with real readers.

  published_files.py html PAGE
      Parses PAGE with html5lib in strict mode (any parse error fails), checks
      that it declares UTF-8, holds no script and loads nothing from
      elsewhere, and that every table row spans the heading. Prints what a
      reader gets: the title, the made line, and each table's heads and rows,
      one JSON list of cell texts per line ("row*" for a row of a team moved
      to the bottom), then the note, if any. A chart's section gives "chart"
      and its heading, then what the svg command prints of its SVG, which
      must pass the same checks.

  published_files.py xlsx BOOK
      Prints each sheet of BOOK as openpyxl reads it: its name, its frozen
      cell and its column widths, then per row a JSON list of [type, value,
      number format, bold] per cell.

  published_files.py svg CHART
      Parses CHART with Python's XML parser (any error fails), checks that its
      root is an SVG element, that it holds no script and no foreign content,
      links to nothing and handles no events. Prints its title, then per team
      line "line", its name, its colour and its width, then "label" and each
      text, in document order.

  published_files.py charts BOOK
      Prints each chart of each sheet of BOOK as openpyxl reads it: the
      sheet, the chart's kind and title, whether its value axis runs from
      the top, then per line its name's cell, its values' cells and its
      colour, width and dashes.

  published_files.py compare BOOK ENCODING SHEET=CSV...
      Checks each named sheet of BOOK against the CSV file of the same run
      (read in ENCODING): the same cells, numbers as numbers with the value
      the CSV file gives (quotients to the 16 significant digits the library
      stores), names and scores as text, a bold frozen heading row and
      columns as wide as their texts.

  published_files.py zip BOOK
      Checks BOOK as a spreadsheet program first reads it, with Python alone:
      every member of the zip archive whole (its CRC right) and every XML
      member well-formed. Prints the document title of docProps/core.xml.

Exits 1 and says why when a check fails, 2 when a reader is missing.
"""

import csv
import json
import re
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
        if section.get("class") == "chart":
            print("chart " + json.dumps(text(section.find("h2")), ensure_ascii=False))
            svg = section.find(".//" + SVG + "svg")
            if svg is None:
                fail("a chart without its SVG")
            check_svg_element(svg)
            print_svg(svg)
            continue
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


SVG = "{http://www.w3.org/2000/svg}"


def check_svg_element(root):
    if root.tag != SVG + "svg":
        fail("the root is %s, not svg" % root.tag)
    for element in root.iter():
        name = element.tag.replace(SVG, "")
        if name in ("script", "foreignObject", "image", "use", "a", "style"):
            fail("the chart holds <%s>" % name)
        for attribute in element.attrib:
            if attribute.endswith("href") or attribute.startswith("on"):
                fail("<%s %s> in the chart" % (name, attribute))


def print_svg(root):
    print("title " + json.dumps(root.find(SVG + "title").text, ensure_ascii=False))
    for group in root.iter(SVG + "g"):
        title = group.find(SVG + "title")
        path = group.find(SVG + "path")
        if title is not None and path is not None:
            print("line %s %s %s" % (json.dumps(title.text, ensure_ascii=False), group.get("stroke"),
                                     path.get("stroke-width")))
    for text in root.iter(SVG + "text"):
        bold = " bold" if text.get("font-weight") == "bold" else ""
        print("label%s %s" % (bold, json.dumps(text.text, ensure_ascii=False)))


def check_svg(path):
    import xml.etree.ElementTree as ElementTree
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        fail("not valid XML: %s" % error)
    check_svg_element(root)
    print_svg(root)


def load_book(path):
    try:
        import openpyxl
    except ImportError:
        print("openpyxl is missing")
        sys.exit(2)
    return openpyxl.load_workbook(path)


def dump_xlsx(path):
    book = load_book(path)
    for sheet in book.worksheets:
        widths = {letter: dimension.width for letter, dimension in sorted(sheet.column_dimensions.items())}
        print("sheet %s frozen %s widths %s" % (json.dumps(sheet.title, ensure_ascii=False), sheet.freeze_panes,
                                                 json.dumps(widths, separators=(",", ":"))))
        for row in sheet.iter_rows():
            cells = [[cell.data_type, cell.value, cell.number_format, bool(cell.font.b)] for cell in row]
            print(json.dumps(cells, ensure_ascii=False, separators=(",", ":")))


def rich_text(title):
    if title is None or title.tx is None or title.tx.rich is None:
        return None
    return "".join(run.t for paragraph in title.tx.rich.p for run in (paragraph.r or []))


def dump_charts(path):
    book = load_book(path)
    for sheet in book.worksheets:
        for chart in sheet._charts:
            print("sheet %s chart %s %s value axis %s" % (
                json.dumps(sheet.title, ensure_ascii=False), chart.tagname,
                json.dumps(rich_text(chart.title), ensure_ascii=False), chart.y_axis.scaling.orientation))
            for series in chart.series:
                line = series.spPr.ln if series.spPr is not None else None
                colour = line.solidFill.srgbClr if line is not None and line.solidFill is not None else None
                dashes = line.prstDash if line is not None else None
                srgb = colour if isinstance(colour, str) or colour is None else colour.val
                print("line %s %s %s %s %s" % (series.tx.strRef.f, series.val.numRef.f, srgb,
                                               int(line.w) if line is not None else None, dashes))


FORMULA_STARTS = ("=", "+", "-", "@", "\t", "\r")
NUMBER = re.compile(r"-?\d+(\.\d+)?(e[+-]\d+)?$")
WHOLE = re.compile(r"-?\d+$")


def shown_text(cell):
    """The cell's text as a spreadsheet shows it, for the column widths."""
    if cell.value is None:
        return ""
    if cell.data_type == "n":
        return ("%.3f" % cell.value) if cell.number_format == "0.000" else str(cell.value)
    return str(cell.value)


def compare_cell(where, text, cell, name_column):
    if text.strip() == "":
        if cell.value is not None:
            fail("%s: %r in the sheet, blank in the CSV file" % (where, cell.value))
        return
    if name_column:
        expected = text[1:] if text.startswith("'") and text[1:].startswith(FORMULA_STARTS) else text
        if cell.data_type != "s" or cell.value != expected:
            fail("%s: name %r in the CSV file, %r (%s) in the sheet" % (where, text, cell.value, cell.data_type))
        return
    if NUMBER.match(text):
        if cell.data_type != "n":
            fail("%s: number %r in the CSV file, %r (%s) in the sheet" % (where, text, cell.value, cell.data_type))
        # libxlsxwriter, as Debian builds it, stores 16 significant digits.
        value = int(text) if WHOLE.match(text) else float("%.16G" % float(text))
        if cell.value != value:
            fail("%s: %r in the CSV file, %r in the sheet" % (where, text, cell.value))
        if not WHOLE.match(text) and cell.number_format != "0.000":
            fail("%s: quotient %r shown as %r" % (where, text, cell.number_format))
        return
    if cell.data_type != "s" or cell.value != text:
        fail("%s: text %r in the CSV file, %r (%s) in the sheet" % (where, text, cell.value, cell.data_type))


def compare_sheet(sheet, csv_path, encoding):
    with open(csv_path, encoding=encoding, newline="") as source:
        rows = list(csv.reader(source, delimiter=";"))
    if sheet.max_row != len(rows):
        fail("%s: %d rows in the sheet, %d in %s" % (sheet.title, sheet.max_row, len(rows), csv_path))
    heads = rows[0]
    # The cross-table's heads are team names; a standings table's "team" column.
    cross = heads[0] == "host\\guest"
    name_columns = {0} if cross else {i for i, head in enumerate(heads) if head == "team"}
    widest = {}
    for r, row in enumerate(rows):
        cells = list(sheet.iter_rows(min_row=r + 1, max_row=r + 1, max_col=max(sheet.max_column, 1)))[0]
        for c, cell in enumerate(cells):
            where = "%s!%s" % (sheet.title, cell.coordinate)
            if c >= len(row):
                if cell.value is not None:
                    fail("%s: %r beyond the CSV line's end" % (where, cell.value))
                continue
            if r == 0:
                compare_cell(where, row[c], cell, cross and c > 0)
                if not cell.font.b:
                    fail("%s: the heading is not bold" % where)
                continue
            compare_cell(where, row[c], cell, c in name_columns)
            widest[cell.column_letter] = max(widest.get(cell.column_letter, 0), len(shown_text(cell)))
    frozen = sheet.freeze_panes or ""
    if not frozen.endswith("2"):
        fail("%s: the heading row is not frozen (%r)" % (sheet.title, frozen))
    for letter, width in widest.items():
        actual = sheet.column_dimensions[letter].width
        if actual < width:
            fail("%s: column %s is %s wide for a text of %d" % (sheet.title, letter, actual, width))


def compare(path, encoding, pairs):
    book = load_book(path)
    for pair in pairs:
        sheet_name, csv_path = pair.split("=", 1)
        if sheet_name not in book.sheetnames:
            fail("no sheet %r in %s (%s)" % (sheet_name, path, book.sheetnames))
        compare_sheet(book[sheet_name], csv_path, encoding)
    print("same as the CSV files: " + ", ".join(pair.split("=", 1)[0] for pair in pairs))


def check_zip(path):
    import xml.dom.minidom
    import zipfile

    try:
        with zipfile.ZipFile(path) as book:
            broken = book.testzip()
            if broken is not None:
                fail("%s: bad CRC in %s" % (path, broken))
            for name in book.namelist():
                if name.endswith(".xml") or name.endswith(".rels"):
                    try:
                        xml.dom.minidom.parseString(book.read(name))
                    except Exception as error:
                        fail("%s: %s is not well-formed XML: %s" % (path, name, error))
            core = xml.dom.minidom.parseString(book.read("docProps/core.xml"))
    except zipfile.BadZipFile as error:
        fail("%s: %s" % (path, error))
    titles = core.getElementsByTagName("dc:title")
    title = "".join(node.data for node in titles[0].childNodes) if titles else ""
    print("title " + json.dumps(title))


def main(arguments):
    if len(arguments) >= 2 and arguments[0] == "html":
        check_html(arguments[1])
    elif len(arguments) >= 2 and arguments[0] == "svg":
        check_svg(arguments[1])
    elif len(arguments) >= 2 and arguments[0] == "charts":
        dump_charts(arguments[1])
    elif len(arguments) >= 2 and arguments[0] == "xlsx":
        dump_xlsx(arguments[1])
    elif len(arguments) >= 2 and arguments[0] == "zip":
        check_zip(arguments[1])
    elif len(arguments) >= 3 and arguments[0] == "compare":
        compare(arguments[1], arguments[2], arguments[3:])
    else:
        print(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv[1:])
