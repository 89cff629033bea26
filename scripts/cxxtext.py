"""C++ text for the source checks (scripts/check-co-await.py, scripts/completions.py, scripts/unity-check.py):
the code alone, with comments and string and character literals blanked to spaces and every line break kept,
so offsets and line numbers still point into the file."""

import re

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')
DOUBLE_QUOTED = re.compile(r'"(?:\\.|[^"\\\n])*"?')
SINGLE_QUOTED = re.compile(r"'(?:\\.|[^'\\\n])*'?")
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(')


def blank_text(text):
    return re.sub(r"[^\n]", " ", text)


def blank(match):
    return blank_text(match.group(0))


def in_number(text, at):
    """Whether `at` lies inside a number literal: its token (letters, digits, `_`, `'` and `.` back from
    there) starts with a digit; `u'A'` is a character literal with its prefix."""
    start = at
    while start > 0 and (text[start - 1].isalnum() or text[start - 1] in "_'."):
        start -= 1
    return start < at and text[start].isdigit()


# Where a comment or a literal may start: the scan copies the code between these in one piece.
OPENER = re.compile(r"/[/*]|[\"']|(?<![\w])(?:u8|u|U|L)?R\"")


def code_only(text):
    out = []
    i, n = 0, len(text)
    while True:
        found = OPENER.search(text, i)
        if not found:
            out.append(text[i:])
            return "".join(out)
        at = found.start()
        out.append(text[i:at])
        opener = found.group(0)
        if opener == "//":
            j = text.find("\n", at)
            j = n if j < 0 else j
        elif opener == "/*":
            j = text.find("*/", at + 2)
            j = n if j < 0 else j + 2
        elif opener.endswith('R"') and (raw := RAW_STRING.match(text, at)):
            end = text.find(")" + raw.group(1) + '"', raw.end())
            j = n if end < 0 else end + len(raw.group(1)) + 2
        elif opener.endswith('R"'):
            # Not a raw string after all (no delimiter and parenthesis): the quote opens a plain string.
            out.append(text[at:found.end() - 1])
            i = found.end() - 1
            continue
        elif opener == "'" and at + 1 < n and text[at + 1].isalnum() and in_number(text, at):
            # A digit separator (30'000), not a character literal.
            out.append(opener)
            i = at + 1
            continue
        else:
            # A literal ends at its closing quote, or unclosed at the line's end.
            j = (DOUBLE_QUOTED if opener == '"' else SINGLE_QUOTED).match(text, at).end()
        out.append(blank_text(text[at:j]))
        i = j
