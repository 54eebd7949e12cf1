#!/usr/bin/env python3
"""Reads an archive HTML file with Python's own MIME parser, as another
program would: the parts must come in their order with decodable bodies.

The file is the golden archive of the writer's tests (its inputs are fixed
there: images of bytes (i * 7 + seed) mod 256, one of them empty)."""
import email
import email.header
import email.policy
import sys
import xml.etree.ElementTree as ET


def pattern(size, seed):
    return bytes((i * 7 + seed) & 0xFF for i in range(size))


def location(part):
    raw = part.get("Content-Location")
    return str(email.header.make_header(email.header.decode_header(raw)))


def main(path):
    data = open(path, "rb").read()
    assert data.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
    msg = email.message_from_bytes(data[3:], policy=email.policy.compat32)
    assert msg.get_content_type() == "multipart/related", msg.get_content_type()
    assert not msg.defects, msg.defects
    parts = msg.get_payload()
    expected = [
        ("text/html", "file://C:/out/特許願_html.mht"),
        ("image/png", "file:///C:/out/fig/1.png"),
        ("image/jpeg", "file:///C:/out/fig/2.JPG"),
        ("image/gif", "file:///C:/img/3.gif"),
        ("text/xml", "file:///C:\\out\\特許願_html_fugouinfo.xml"),
        ("text/xml", "file:///C:/out/fig/figinfo_1_png.xml"),
        ("text/xml", "file:///C:\\out\\特許願_html_fugouinfo_summary.xml"),
        ("text/xml", "file:///C:\\out\\特許願_html_edeprm.xml"),
    ]
    got = [(p.get_content_type(), location(p)) for p in parts]
    assert got == expected, got
    for p in parts:
        assert not p.defects, (location(p), p.defects)

    html = parts[0].get_payload(decode=True).decode("shift_jis")
    assert html.startswith("<!DOCTYPE HTML PUBLIC"), html[:40]
    assert "\r" not in html and "\n" not in html
    assert '<IMG SRC="file:///C:/out/fig/1.png">' in html
    assert "価格は&#8364;です" in html
    assert parts[1].get_payload(decode=True) == pattern(100, 1)
    assert parts[2].get_payload(decode=True) == pattern(3000, 2)
    assert parts[3].get_payload(decode=True) == b""
    texts = [p.get_payload(decode=True).decode("utf-8") for p in parts[4:]]
    for t in texts:
        ET.fromstring(t.encode("utf-8"))  # each XML part is well-formed
    assert "<title>図１</title>" in texts[1]
    assert ET.fromstring(texts[3].encode("utf-8")).find("guard").text == "逃がし|凹み|ならい|R&D"
    print("archive: %d parts in order, every body decodes" % len(parts))


if __name__ == "__main__":
    main(sys.argv[1])
