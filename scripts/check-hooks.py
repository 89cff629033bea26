#!/usr/bin/env python3
"""The hook check: every hook a screen, scene, controller or service of the client declares is installed
by the client's own code, or is written down as one the client is right to leave empty.

    scripts/check-hooks.py <source root>     the product code under the root
    scripts/check-hooks.py --self-test       the check on planted sources
    scripts/check-hooks.py --list <root>     every hook found, with the places that install it

A hook is a public member of a class or struct in a product header that a caller above fills in:
- a callback member: `std::function<…> Name;` (or a type the headers alias to `std::function`, such as
  `using Opener = std::function<…>;` … `Opener Name;`), static or not;
- a hook slot: a public static function returning such a callback by reference,
  `static std::function<…>& Name();` (installed as `Type::Name() = …`);
- an event: `EventHandler<…> Name;` (or a type the headers alias to an `EventHandler`), which callers
  subscribe to (`.Name += …`, `->Name.Add(…)`, `x.Name.Subscribe(…)`).
Private and protected members are the class's own state, not hooks; the engine, core, data, model and
bench folders are libraries whose callbacks are generic mechanisms (a button's click) and are not scanned.

A hook counts as installed when product code (tests aside, comments and literals aside) writes one of
    .Name = …   ->Name = …   ::Name = …   Name() = …   .Name{…}  (a designated or member initialiser)
    Name = …    in a member function of the declaring class (its own header or sources)
or when its declaration gives it a lambda or a function as its default; an event counts as installed when
product code subscribes to it:
    .Name += …   ->Name.Add(…)   ::Name.Subscribe(…)   and the plain Name += … (…) in the class's own code. A `= nullptr`, `= {}` or `= {}`
reset installs nothing. Names are matched as written, without their class: two hooks of one name count
each other's installs, which the check accepts (it is a check for the forgotten, not a proof).

A hook that no product code installs is a fault unless scripts/hooks-left-empty.txt lists it as
`<Class>::<Name>  <why the client leaves it empty>`; a listed hook that is installed after all, or is no
longer declared, is a fault as well (the list stays short and true).

Prints each fault as <file>:<line> and exits 1 when there is one."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxtext  # noqa: E402

# The product folders whose classes declare hooks, and where installs are looked for. tools/ holds the
# local servers the tests run, not the client; tests/ installs hooks of its own to watch them.
FOLDERS = ["app", "controllers", "net", "platform", "ui", "hud", "city", "world", "battle", "alliance",
           "social", "heroes", "shop", "events", "tutorial", "minigame", "devpanel", "client"]
HEADERS = (".h", ".hpp")
SOURCES = (".cpp", ".cc", ".h", ".hpp")
LIST = "hooks-left-empty.txt"

ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*std::function\s*<")
# An alias of an event type (not of its handler: `using H = EventHandler<…>::Handler;` is a callback type
# of its own, no event).
EVENT_ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:\w+::)*EventHandler\s*<[^;]*>\s*;")
EVENT = re.compile(r"(?:\w+::)*EventHandler\s*<")
CLASS_HEAD = re.compile(r"\b(class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\b(?:\s+final)?\s*(?::[^;{]*)?$")
ACCESS = re.compile(r"\b(public|private|protected)\s*:(?!:)")


def sources(root, suffixes):
    for top in FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("build"))
            for name in sorted(files):
                if name.endswith(suffixes):
                    yield os.path.join(folder, name)


def read_code(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        return cxxtext.code_only(handle.read())


def without_preprocessor(code):
    """The code with its preprocessor lines blanked (their line breaks kept)."""
    return re.sub(r"(?m)^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", cxxtext.blank, code)


def matching(text, start, opening, closing):
    """The offset just past the bracket that closes the one at start."""
    depth, i = 0, start
    while i < len(text):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def template_end(text, start):
    """The offset just past the `>` that closes the `<` at start (parentheses and brackets nest)."""
    depth, i = 0, start
    while i < len(text):
        c = text[i]
        if c in "<([":
            depth += 1
        elif c in ">)]":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def hook_in(statement, aliases, events=frozenset()):
    """(name, kind, default) when the member statement declares a hook, else None. kind is "member",
    "slot" or "event"; default is the initialiser's text ("" for none)."""
    text = statement.strip()
    text = re.sub(r"^(?:(?:static|inline|mutable|constexpr)\s+)+", "", text)
    found = EVENT.match(text)
    named = None if found else re.match(r"(?:\w+::)*(\w+)\s*(?=\w)", text)
    if found or (named and named.group(1) in events):
        rest = text[template_end(text, found.end() - 1):] if found else text[named.end():]
        if re.match(r"\s*::", rest):
            return None  # EventHandler<…>::Handler: a callback type, not the event
        event = re.match(r"\s*(\w+)\s*(?:\{\s*\})?$", rest)
        return (event.group(1), "event", "") if event else None
    found = re.match(r"std::function\s*<", text)
    if found:
        rest = text[template_end(text, found.end() - 1):]
    else:
        found = re.match(r"(?:\w+::)*(\w+)\b", text)
        if not found or found.group(1) not in aliases:
            return None
        rest = text[found.end():]
    slot = re.match(r"\s*&\s*(\w+)\s*\(\s*\)\s*(?:noexcept\s*)?$", rest)
    if slot:
        return slot.group(1), "slot", ""
    member = re.match(r"\s*(\w+)\s*(=.*|\{.*)?$", rest, re.S)
    if member:
        return member.group(1), "member", (member.group(2) or "").strip()
    return None


def class_hooks(code, aliases, bases, events=frozenset()):
    """The public hooks of the classes in one header: (class, name, kind, line, has_default). The classes'
    bases go into `bases` (class -> set of base names)."""
    hooks = []

    def body(start, end, name, access, reachable=True):
        i, statement_start = start, start
        while i < end:
            c = code[i]
            if c in ";{}":
                statement = code[statement_start:i]
                head = statement.strip()
                label = ACCESS.search(statement)
                while label:
                    access = label.group(1)
                    statement = statement[label.end():]
                    head = statement.strip()
                    label = ACCESS.search(statement)
                if c == "{" and ("=" in head or (name and hook_in(head + "{}", aliases, events))):
                    # An initialiser (a lambda, a braced value): the statement goes on to its `;`.
                    i = matching(code, i, "{", "}")
                    continue
                if c == "{":
                    nested = CLASS_HEAD.search(head)
                    close = matching(code, i, "{", "}")
                    if re.match(r"(?:inline\s+)?namespace\b|extern\b", head):
                        body(i + 1, close - 1, None, "public", reachable)
                        statement_start = close
                        i = close
                        continue
                    if nested and not re.search(r"\benum\b", head) and "(" not in head:
                        listed = re.search(r":([^:][^{]*)$", head[nested.start():])
                        for base in re.findall(r"(?:^|,)\s*(?:(?:public|protected|private|virtual)\s+)*"
                                               r"(?:\w+::)*(\w+)", listed.group(1) if listed else ""):
                            bases.setdefault(nested.group(2), set()).add(base)
                        # A class nested in a private part is its owner's own.
                        body(i + 1, close - 1, (name + "::" if name else "") + nested.group(2),
                             "private" if nested.group(1) == "class" else "public",
                             reachable and (name is None or access == "public"))
                        # `struct X { … } member;` continues as a statement after the brace.
                        statement_start = close
                        i = close
                        continue
                    statement_start = close
                    i = close
                    continue
                if c == ";" and name and reachable and access == "public" and head:
                    found = hook_in(head, aliases, events)
                    if found:
                        default = found[2]
                        real = bool(default) and not re.fullmatch(r"=?\s*(?:nullptr|NULL|\{\s*(?:nullptr)?\s*\})", default)
                        hooks.append((name, found[0], found[1], line_of(code, i), real))
                statement_start = i + 1
            i += 1

    body(0, len(code), None, "public")
    return hooks


# The counted writes: .Name = / ->Name = / ::Name = / .Name{ (group 1), Name() = (group 2), the plain
# Name = of a member function (group 3) and the Name(…) / Name{…} of a member initialiser list (group 4).
WRITE = re.compile(r"(?:\.|->|::)\s*(\w+)\s*(?:=(?!=)|\{)|\b(\w+)\s*\(\s*\)\s*=(?!=)|(?<![\w.>:])(\w+)\s*=(?!=)"
                   r"|[:,]\s*(\w+)\s*[({](?!\s*(?:nullptr\s*)?[)}])")
# A positional construction of a type, `Type{a, b}` or `make_shared<Type>(a, b)`: it counts for every hook
# of the type (the check does not count positions).
MADE = re.compile(r"(?<!class )(?<!struct )(?<!union )(?<!enum )(?<!namespace )\b(\w+)\s*\{(?!\s*[}.])"
                  r"|\bmake_(?:shared|unique)\s*<\s*(?:\w+::)*(\w+)\s*>\s*\((?!\s*\))")


# The subscriptions to an event: .Name += / ->Name.Add( / ::Name.Subscribe( / Subscribe(x->Name, (an
# owner's helper that keeps the token) (group 1 or 3) and the plain forms of the class's own code (group 2
# or 4).
SUBSCRIBED = re.compile(r"(?:(?:\.|->|::)\s*(\w+)|(?<![\w.>:])(\w+))\s*(?:\+=|\.\s*(?:Add|Subscribe)\s*\()"
                        r"|\bSubscribe\s*\(\s*(?:(?:\w+(?:\[[^\],]*\])?\s*(?:\.|->)\s*)+(\w+)|(\w+))\s*,")


def subscribers(code, events):
    """The functions in code that subscribe to an event they are given by reference: {name: {the indexes
    of those parameters}} (`void Route(GuidanceEvent& event, …) { event.Add(…); }`)."""
    kinds = r"(?:(?:\w+::)*EventHandler\s*<[^;{()]*>|" + "|".join(map(re.escape, sorted(events)) or ["(?!)"]) + ")"
    found = {}
    for function in re.finditer(r"\b(\w+)\s*\(([^;{}()]*(?:<[^;{}]*>)?[^;{}()]*)\)\s*(?:const\s*)?\{", code):
        params = [p.strip() for p in re.split(r",(?![^<]*>)", function.group(2))]
        body = None
        for index, param in enumerate(params):
            given = re.fullmatch(r"(?:const\s+)?" + kinds + r"\s*&\s*(\w+)", param)
            if not given:
                continue
            if body is None:
                body = code[function.end():matching(code, function.end() - 1, "{", "}")]
            name = re.escape(given.group(1))
            if re.search(r"\b" + name + r"\s*(?:\+=|\.\s*(?:Add|Subscribe)\s*\()|\bSubscribe\s*\(\s*" + name + r"\s*,",
                         body):
                found.setdefault(function.group(1), set()).add(index)
    return found


def arguments(text, start):
    """The top-level arguments of the call whose `(` is at start."""
    end = matching(text, start, "(", ")")
    args, depth, begin = [], 0, start + 1
    for i in range(start + 1, end - 1):
        if text[i] in "([{<":
            depth += 1
        elif text[i] in ")]}>" and not (text[i] == ">" and text[i - 1] == "-"):
            depth -= 1
        elif text[i] == "," and depth == 0:
            args.append(text[begin:i])
            begin = i + 1
    args.append(text[begin:end - 1])
    return args


def writes(code):
    """{name: [(line, own)]} of the non-empty writes in code; own: a write that only the declaring class's
    own code makes (a plain assignment, a member initialiser); a positional construction counts as a
    write of "Type{}"."""
    found = {}
    for write in WRITE.finditer(code):
        if resets(code, write.end()):
            continue
        name = write.group(1) or write.group(2) or write.group(3) or write.group(4)
        own = write.group(3) is not None or write.group(4) is not None
        found.setdefault(name, []).append((line_of(code, write.start()), own))
    for subscribed in SUBSCRIBED.finditer(code):
        name = subscribed.group(1) or subscribed.group(2) or subscribed.group(3) or subscribed.group(4)
        own = subscribed.group(2) is not None or subscribed.group(4) is not None
        found.setdefault("+" + name, []).append((line_of(code, subscribed.start()), own))
    for made in MADE.finditer(code):
        if in_base_clause(code, made.start()):
            continue
        found.setdefault((made.group(1) or made.group(2)) + "{}", []).append((line_of(code, made.start()), False))
    return found


# The base clause of a class head up to a point: `class Derived : public Base` (before the body's `{`).
BASE_CLAUSE = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?\w+(?:\s+final)?\s*:(?!:)[^;{}()]*$")


def in_base_clause(code, at):
    """The name at `at` is a base in a class head: a derived class's declaration makes none of the base."""
    begin = max(code.rfind(";", 0, at), code.rfind("{", 0, at), code.rfind("}", 0, at)) + 1
    return BASE_CLAUSE.search(code[begin:at]) is not None


def resets(code, after):
    """The write ending at `after` (just past its `=` or `{`) is a reset to empty."""
    if code[after - 1] == "{":
        return re.match(r"\s*\}", code[after:]) is not None
    return re.match(r"\s*(?:nullptr|NULL|\{\s*\})\s*[;,)}]", code[after:]) is not None


def scan(root):
    """(hooks, installed): the hooks declared under root and, for each (class, name), where product code
    installs it."""
    headers = {path: without_preprocessor(read_code(path)) for path in sources(root, HEADERS)}
    aliases, events = set(), set()
    for code in headers.values():
        aliases.update(ALIAS.findall(code))
        events.update(EVENT_ALIAS.findall(code))
    hooks, bases = [], {}
    for path, code in headers.items():
        for owner, name, kind, line, default in class_hooks(code, aliases, bases, events):
            hooks.append((os.path.relpath(path, root), line, owner, name, kind, default))

    def with_bases(classes):
        todo, seen = list(classes), set()
        while todo:
            current = todo.pop()
            if current not in seen:
                seen.add(current)
                todo += bases.get(current, ())
        return seen

    codes = {path: read_code(path) for path in sources(root, SOURCES)}
    handing = {}  # the functions that subscribe to an event handed to them, and at which parameters
    for code in codes.values():
        for function, indexes in subscribers(code, events).items():
            handing.setdefault(function, set()).update(indexes)
    written = {}  # path -> (writes, the classes whose own code the file holds, with their bases)
    for path in sources(root, SOURCES):
        code = codes[path]
        owners = set(re.findall(r"\b(\w+)::~?\w+\s*\(", code))
        owners.update(re.findall(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{", code))
        owners.add(os.path.splitext(os.path.basename(path))[0])
        found = writes(code)
        # An event handed to a function that subscribes to it: `Route(popup->StartGuidance, …)`.
        if handing:
            for call in re.finditer(r"\b(" + "|".join(map(re.escape, sorted(handing))) + r")\s*\(", code):
                given = arguments(code, call.end() - 1)
                for index in handing[call.group(1)]:
                    if index < len(given):
                        member = re.fullmatch(r"\s*(?:(.*?)(?:\.|->|::))?\s*(\w+)\s*", given[index], re.S)
                        if member:
                            found.setdefault("+" + member.group(2), []).append(
                                (line_of(code, call.start()), member.group(1) is None))
        # A braced return in a header is one of its own classes made by its factory functions.
        if path.endswith(HEADERS):
            for made in re.finditer(r"\breturn\s*\{(?!\s*\})", code):
                for owner in owners:
                    found.setdefault(owner + "{}", []).append((line_of(code, made.start()), True))
        written[os.path.relpath(path, root)] = (found, with_bases(owners))
    slot_defaults = {}  # (class, slot) -> where its definition gives the callback a value
    for path in sources(root, SOURCES):
        code = read_code(path)
        for slot in re.finditer(r"\b(\w+)::(\w+)\s*\(\s*\)\s*(?:noexcept\s*)?\{", code):
            definition = code[slot.end():matching(code, slot.end() - 1, "{", "}")]
            if re.search(r"\bstatic\b[^;]*?(?:=\s*(?!nullptr|NULL|\{\s*\})[^\s;]|\w\s*\{\s*[^\s}])", definition):
                slot_defaults[(slot.group(1), slot.group(2))] = f"{os.path.relpath(path, root)}:" \
                                                                 f"{line_of(code, slot.start())} (its default)"
    installed = {}
    for header, line, qualified, name, kind, default in hooks:
        owner = qualified.rsplit("::", 1)[-1]
        places = [f"{header}:{line} (its default)"] if default else []
        if kind == "slot" and (owner, name) in slot_defaults:
            places.append(slot_defaults[(owner, name)])
        for path, (found, owners) in written.items():
            if kind == "event":
                # A subscription, or a copy of another event (`popup->Picked = Picked;`: the same subscribers).
                places += [f"{path}:{at}" for at, own in found.get("+" + name, ()) if not own or owner in owners]
                places += [f"{path}:{at}" for at, own in found.get(name, ()) if not own]
                continue
            for at, own in found.get(name, ()):
                if own and (kind != "member" or owner not in owners or (path == header and at == line)):
                    continue
                places.append(f"{path}:{at}")
            if kind == "member":
                places += [f"{path}:{at} (made)" for at, own in found.get(owner + "{}", ())
                           if not own or path == header]
        installed[(qualified, name)] = places
    return hooks, installed


def left_empty(root):
    """The written list: {"Class::Name": (line, reason)}."""
    path = os.path.join(root, "scripts", LIST)
    listed = {}
    if not os.path.exists(path):
        return listed
    with open(path, encoding="utf-8") as handle:
        for number, raw in enumerate(handle, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split(None, 1)
            listed[parts[0]] = (number, parts[1] if len(parts) > 1 else "")
    return listed


def check(root):
    hooks, installed = scan(root)
    listed = left_empty(root)
    faults = []
    seen = set()
    for header, line, owner, name, kind, default in hooks:
        key = f"{owner}::{name}"
        seen.add(key)
        if installed[(owner, name)]:
            if key in listed:
                faults.append(f"scripts/{LIST}:{listed[key][0]}: {key} is listed as left empty but is "
                              f"installed at {installed[(owner, name)][0]}")
            continue
        if key in listed:
            if not listed[key][1]:
                faults.append(f"scripts/{LIST}:{listed[key][0]}: {key} has no reason")
            continue
        faults.append(f"{header}:{line}: the hook {key} is installed by no product code (install it from "
                      f"its caller, or list it in scripts/{LIST} with the reason)")
    for key, (number, _) in listed.items():
        if key not in seen:
            faults.append(f"scripts/{LIST}:{number}: {key} is no hook declared in the product code")
    return faults


def self_test():
    """The check on planted trees: the forms it must report and those it must let pass."""
    import tempfile
    header = ("#pragma once\n#include <functional>\nnamespace N {\nusing Opener = std::function<void(int)>;\n"
              "using Picks = EventHandler<EventArgs<int>>;\n"
              "struct Presenter {\n    // A hook.\n    std::function<void(const std::string&, int)> Show;\n"
              "    Opener Open;\n    static std::function<void()>& Slot();\n"
              "    std::function<void()> Given = [] {};\n"
              "    EventHandler<EventArgs<int>> Picked;\n    Picks Chosen;\n"
              "    EventHandler<>::Handler Action;\n"
              "private:\n    std::function<void()> own;\n    EventHandler<> changed;\n};\n"
              "class Screen {\n    std::function<void()> hidden;\npublic:\n    void Set(std::function<void()> f);\n"
              "    std::function<bool()> Ready{};\n};\n"
              "class Timer {\n    struct Pending { std::function<void()> action; };\n};\n}\n")
    complete = ("void Install(N::Presenter& p, N::Screen& s) {\n    p.Show = [](const std::string&, int) {};\n"
                "    p.Open = [](int) {};\n    N::Presenter::Slot() = [] {};\n    s.Ready = [] { return true; };\n"
                "    p.Picked += [](void*, EventArgs<int>&) {};\n    p.Chosen.Add([](void*, EventArgs<int>&) {});\n}\n")
    picked = "    p.Picked += [](void*, EventArgs<int>&) {};\n"
    cases = [
        # (what the product installs, what the tests install, the list, a fault expected)
        (complete, "", "", False),
        (complete.replace("    p.Show = [](const std::string&, int) {};\n", ""), "", "", True),
        # Only a test installs it: still a fault.
        (complete.replace("    p.Open = [](int) {};\n", ""), "void T(N::Presenter& p) { p.Open = [](int) {}; }\n",
         "", True),
        # A reset is no install; neither is a comment or a literal.
        (complete.replace("    N::Presenter::Slot() = [] {};\n",
                          "    N::Presenter::Slot() = nullptr; // Slot() = x\n    Log(\"Slot() = x\");\n"),
         "", "", True),
        (complete.replace("    s.Ready = [] { return true; };\n", "    s.Ready = {};\n"), "", "", True),
        # A designated initialiser installs.
        (complete.replace("    p.Open = [](int) {};\n", "    N::Presenter q{.Open = [](int) {}};\n"), "", "", False),
        # Listed with a reason: passes; without a reason, or listed while installed: a fault.
        (complete.replace("    p.Open = [](int) {};\n", ""), "", "Presenter::Open  no such screen here\n", False),
        (complete.replace("    p.Open = [](int) {};\n", ""), "", "Presenter::Open\n", True),
        (complete, "", "Presenter::Open  no such screen here\n", True),
        (complete, "", "Presenter::Gone  a hook that was removed\n", True),
        # A slot whose definition gives it a value, and a member its class's constructor initialises.
        (complete.replace("    N::Presenter::Slot() = [] {};\n", "") +
         "std::function<void()>& N::Presenter::Slot() {\n    static std::function<void()> s = [] {};\n"
         "    return s;\n}\n", "", "", False),
        (complete.replace("    s.Ready = [] { return true; };\n", "") +
         "N::Screen::Screen(std::function<bool()> r) : Ready(std::move(r)) {}\n", "", "", False),
        # A positional construction of the struct.
        (complete.replace("    p.Show = [](const std::string&, int) {};\n", "") +
         "auto q = N::Presenter{[](const std::string&, int) {}};\n", "", "", False),
        # A derived class's declaration makes nothing of its base, whatever the base clause holds.
        (complete.replace("    p.Show = [](const std::string&, int) {};\n", "") +
         "class Derived : public N::Presenter {\n    int own;\n};\n", "", "", True),
        (complete.replace("    p.Show = [](const std::string&, int) {};\n", "") +
         "struct Derived final : private Other, public Presenter {\n    int own;\n};\n", "", "", True),
        # An event nothing subscribes to, or only a test; a clear or an unsubscription is none.
        (complete.replace(picked, ""), "", "", True),
        (complete.replace(picked, ""), "void T(N::Presenter& p) { p.Picked += [](void*, EventArgs<int>&) {}; }\n",
         "", True),
        (complete.replace(picked, "    p.Picked.Clear();\n    p.Picked -= h;\n"), "", "", True),
        (complete.replace(picked, ""), "", "Presenter::Picked  nothing follows a pick here\n", False),
        # Subscribed through an owner's Subscribe, handed to a function that subscribes to it, or copied
        # from another event (the copy has the same subscribers).
        (complete.replace(picked, "    Subscribe(p.Picked, [](void*, EventArgs<int>&) {});\n"), "", "", False),
        (complete.replace(picked, "    Route(p.Picked, 1);\n") +
         "void Route(EventHandler<EventArgs<int>>& event, int n) {\n    event.Add([n](void*, EventArgs<int>&) {});\n}\n",
         "", "", False),
        (complete.replace(picked, "    Route(p.Picked, 1);\n") +
         "void Route(EventHandler<EventArgs<int>>& event, int n) {\n    Log(event.Count());\n}\n", "", "", True),
        (complete.replace(picked, "    q->Picked = p.Chosen;\n"), "", "", False),
        # An aliased event is one as well.
        (complete.replace("    p.Chosen.Add([](void*, EventArgs<int>&) {});\n", ""), "", "", True),
    ]
    failures = 0
    for number, (product, tests, listed, reported) in enumerate(cases):
        with tempfile.TemporaryDirectory() as root:
            for folder in ("controllers", "client", "tests", "scripts"):
                os.makedirs(os.path.join(root, folder))
            with open(os.path.join(root, "controllers", "Presenter.h"), "w", encoding="utf-8") as handle:
                handle.write(header)
            with open(os.path.join(root, "client", "Wiring.cpp"), "w", encoding="utf-8") as handle:
                handle.write(product)
            with open(os.path.join(root, "tests", "WiringTest.cpp"), "w", encoding="utf-8") as handle:
                handle.write(tests)
            with open(os.path.join(root, "scripts", LIST), "w", encoding="utf-8") as handle:
                handle.write(listed)
            faults = check(root)
            if bool(faults) != reported:
                print(f"check-hooks self-test: case {number} {'missed' if reported else 'wrongly reported'}: "
                      f"{faults}")
                failures += 1
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) == 3 and argv[1] == "--list":
        hooks, installed = scan(argv[2])
        for header, line, owner, name, kind, default in hooks:
            places = installed[(owner, name)]
            print(f"{header}:{line}: {owner}::{name} ({kind}): {', '.join(places[:3]) or 'NOT INSTALLED'}")
        return 0
    if len(argv) != 2:
        print("usage: check-hooks.py <source root> | --self-test | --list <source root>", file=sys.stderr)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
