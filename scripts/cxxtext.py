"""C++ text for the source checks (scripts/check-co-await.py, scripts/completions.py): the code alone, with
comments and string and character literals blanked to spaces and every line break kept, so offsets and line
numbers still point into the file."""

import re

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def code_only(text):
    return STRING.sub(blank, COMMENT.sub(blank, text))
