#!/usr/bin/env bash
# Checks the libraries' dependencies against their CMake files:
#
#   (a) a library includes only headers of libraries it links, directly or
#       through the public links of the libraries it links (Qt's own
#       headers count as their module: <QWidget> is Qt6::Widgets);
#   (b) a widget-free library links no widget library: neither
#       Qt6::Widgets, Qt6::OpenGLWidgets nor Qt6::PrintSupport, nor one of
#       our window libraries, directly or through another library.
#
# A window library is one whose name ends in "windows" or "window", or one
# named in WINDOW_LIBRARIES below; every other library is widget-free. A new
# library is therefore widget-free unless its name says otherwise, and a
# store library that starts linking Qt6::Widgets is reported, not excused.
#
# The targets, their sources, include folders and links are read from the
# CMakeLists.txt files (from the top one down through add_subdirectory);
# nothing is configured or built. Each .cpp belongs to the library that
# lists it, each header to the library of the .cpp of the same name, or to
# the libraries of its folder when it has none.
#
# Usage: scripts/check-deps.sh [--verbose | --list] [source folder]
# Prints every violation and exits 1 when there is one, 0 otherwise.
# --list prints each library, whether it is widget-free, and its links.
set -euo pipefail

mode=check
case ${1:-} in
  --verbose) mode=verbose; shift ;;
  --list) mode=list; shift ;;
esac
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

# Libraries with windows that the naming rule does not catch.
WINDOW_LIBRARIES="appui appreport appsession appusers appsettings appbackup testsupport"

exec python3 - "$root" "$mode" "$WINDOW_LIBRARIES" <<'PYTHON'
import os
import re
import sys
from collections import deque

root = os.path.abspath(sys.argv[1])
mode = sys.argv[2]
verbose = mode == 'verbose'
named_window_libraries = set(sys.argv[3].split())

QT_INCLUDE_CANDIDATES = ['/usr/include/x86_64-linux-gnu/qt6', '/usr/include/aarch64-linux-gnu/qt6',
                         '/usr/include/qt6']
WIDGET_MODULES = {'Qt6::Widgets', 'Qt6::OpenGLWidgets', 'Qt6::PrintSupport'}
# What Qt's own modules bring with them, for both headers and links.
QT_LINKS = {
    'Qt6::Gui': ['Qt6::Core'], 'Qt6::Widgets': ['Qt6::Gui'], 'Qt6::PrintSupport': ['Qt6::Widgets'],
    'Qt6::OpenGLWidgets': ['Qt6::Widgets'], 'Qt6::Sql': ['Qt6::Core'], 'Qt6::Network': ['Qt6::Core'],
    'Qt6::Test': ['Qt6::Core'], 'Qt6::Concurrent': ['Qt6::Core'], 'Qt6::Xml': ['Qt6::Core'],
    'Qt6::DBus': ['Qt6::Core'],
}
LINK_KEYWORDS = {'PUBLIC', 'PRIVATE', 'INTERFACE', 'LINK_PUBLIC', 'LINK_PRIVATE', 'LINK_INTERFACE_LIBRARIES'}
LIBRARY_KINDS = {'STATIC', 'SHARED', 'MODULE', 'OBJECT', 'INTERFACE', 'EXCLUDE_FROM_ALL'}


def rel(path):
    return os.path.relpath(path, root)


# ---- CMake files -----------------------------------------------------------

def strip_comments(text):
    out = []
    for line in text.split('\n'):
        quoted = False
        cut = len(line)
        for i, ch in enumerate(line):
            if ch == '"' and (i == 0 or line[i - 1] != '\\'):
                quoted = not quoted
            elif ch == '#' and not quoted:
                cut = i
                break
        out.append(line[:cut])
    return '\n'.join(out)


def commands(text):
    """Yields (name, [arguments]) for every command of a CMake file."""
    text = strip_comments(text)
    pos = 0
    pattern = re.compile(r'([A-Za-z_][A-Za-z0-9_]*)\s*\(')
    while True:
        m = pattern.search(text, pos)
        if not m:
            return
        depth, i, quoted = 1, m.end(), False
        while i < len(text) and depth:
            ch = text[i]
            if ch == '"' and text[i - 1] != '\\':
                quoted = not quoted
            elif not quoted and ch == '(':
                depth += 1
            elif not quoted and ch == ')':
                depth -= 1
            i += 1
        body = text[m.end():i - 1]
        args = [a.strip('"') for a in re.findall(r'"[^"]*"|[^\s"]+', body)]
        yield m.group(1).lower(), args
        pos = i


targets = {}        # name -> {'kind', 'dir', 'sources', 'includes', 'links': [(lib, scope)]}


def target(name):
    return targets.setdefault(name, {'kind': None, 'dir': None, 'sources': [], 'includes': [], 'links': []})


def expand(arg, folder):
    arg = arg.replace('${CMAKE_CURRENT_SOURCE_DIR}', folder).replace('${CMAKE_CURRENT_LIST_DIR}', folder)
    arg = arg.replace('${CMAKE_SOURCE_DIR}', root).replace('${PROJECT_SOURCE_DIR}', root)
    return arg


def read_cmake(folder):
    path = os.path.join(folder, 'CMakeLists.txt')
    if not os.path.exists(path):
        return
    with open(path, encoding='utf-8') as f:
        text = f.read()
    for name, args in commands(text):
        args = [expand(a, folder) for a in args]
        if name == 'add_subdirectory' and args:
            read_cmake(os.path.normpath(os.path.join(folder, args[0])))
        elif name in ('add_library', 'add_executable') and args:
            if 'ALIAS' in args or 'IMPORTED' in args or '$' in args[0]:
                continue  # aliases, imported targets, targets made inside functions
            t = target(args[0])
            t['kind'] = 'library' if name == 'add_library' else 'executable'
            t['dir'] = folder
            add_sources(t, args[1:], folder)
        elif name == 'target_sources' and args:
            add_sources(target(args[0]), args[1:], folder)
        elif name == 'target_include_directories' and args:
            t = target(args[0])
            for a in args[1:]:
                if a in ('SYSTEM', 'BEFORE', 'AFTER', 'PUBLIC', 'PRIVATE', 'INTERFACE') or '$' in a:
                    continue
                t['includes'].append(os.path.normpath(os.path.join(folder, a)))
        elif name == 'target_link_libraries' and args:
            t = target(args[0])
            scope = 'PUBLIC'
            for a in args[1:]:
                if a in LINK_KEYWORDS:
                    scope = 'PRIVATE' if a in ('PRIVATE', 'LINK_PRIVATE') else 'PUBLIC'
                elif '$' not in a:
                    t['links'].append((a, scope))


def add_sources(t, args, folder):
    for a in args:
        if a in LIBRARY_KINDS or a in ('PUBLIC', 'PRIVATE', 'INTERFACE', 'WIN32') or '$' in a:
            continue
        t['sources'].append(os.path.normpath(os.path.join(folder, a)))


read_cmake(root)
ours = {n for n, t in targets.items() if t['kind']}
libraries = sorted(n for n in ours if targets[n]['kind'] == 'library')
if not libraries:
    # a wrong folder must not pass as a clean one
    print(f'check-deps: no library found under {root}/CMakeLists.txt', file=sys.stderr)
    sys.exit(2)


def links_of(name, public_only):
    if name in QT_LINKS:
        return QT_LINKS[name]
    if name not in ours:
        return []
    return [lib for lib, scope in targets[name]['links'] if scope == 'PUBLIC' or not public_only]


def closure(name, header_use):
    """What `name` links, with the way to each: {library: parent}.

    For headers a library sees its direct links and, through them, their
    public links; for linking every link counts."""
    parent = {}
    queue = deque()
    for lib in links_of(name, public_only=False):
        if lib not in parent:
            parent[lib] = name
            queue.append(lib)
    while queue:
        lib = queue.popleft()
        for nxt in links_of(lib, public_only=header_use):
            if nxt not in parent and nxt != name:
                parent[nxt] = lib
                queue.append(nxt)
    return parent


def way(parent, start, end):
    chain = [end]
    while chain[-1] != start:
        chain.append(parent[chain[-1]])
    return ' -> '.join(reversed(chain))


# ---- files and their libraries -----------------------------------------------

owner = {}          # file -> set of libraries
for n in ours:
    for s in targets[n]['sources']:
        owner.setdefault(s, set()).add(n)
libraries_in_folder = {}
for n in libraries:
    folders = {os.path.dirname(s) for s in targets[n]['sources']} | {targets[n]['dir']}
    for d in folders:
        libraries_in_folder.setdefault(d, set()).add(n)


def owners_of(path):
    if path in owner:
        return owner[path]
    stem, ext = os.path.splitext(path)
    for source_ext in ('.cpp', '.cc', '.cxx', '.c'):
        if stem + source_ext in owner:
            return owner[stem + source_ext]
    if ext in ('.h', '.hpp', '.hh', '.hxx'):
        return libraries_in_folder.get(os.path.dirname(path), set())
    return set()


all_include_dirs = sorted({d for n in ours for d in targets[n]['includes']})
qt_dir = next((d for d in QT_INCLUDE_CANDIDATES if os.path.isdir(d)), None)
qt_modules = sorted(m for m in os.listdir(qt_dir) if m.startswith('Qt')) if qt_dir else []
include_line = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def qt_module_of(name):
    if not qt_dir:
        return None
    first = name.split('/')[0]
    if first in qt_modules:
        return 'Qt6::' + first[2:]
    for m in qt_modules:
        if os.path.isfile(os.path.join(qt_dir, m, name)):
            return 'Qt6::' + m[2:]
    return None


def resolve(includer, name, seen_by):
    """The project file a quoted include names, preferring one the library sees."""
    here = os.path.normpath(os.path.join(os.path.dirname(includer), name))
    if os.path.isfile(here):
        return here
    found = [os.path.normpath(os.path.join(d, name)) for d in all_include_dirs
             if os.path.isfile(os.path.join(d, name))]
    for f in found:
        if owners_of(f) & seen_by:
            return f
    return found[0] if found else None


def includes_of(path):
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            return include_line.findall(f.read())
    except OSError:
        return []


# ---- the checks --------------------------------------------------------------

problems = []


def check_file(f, libs, visible):
    """The includes of `f`, compiled into `libs`, each seeing `visible`."""
    shown_libs = ' or '.join(sorted(libs))
    for kind, name in includes_of(f):
        if kind == '<':
            module = qt_module_of(name)
            if module and module not in visible:
                problems.append(f'include: {shown_libs}: {rel(f)} includes <{name}> ({module}), '
                                f'which {shown_libs} does not link')
            continue
        target_file = resolve(f, name, visible)
        if target_file is None:
            if verbose:
                print(f'note: {rel(f)}: "{name}" not found in the project', file=sys.stderr)
            continue
        found = owners_of(target_file)
        if not found or found & visible:
            continue
        problems.append(f'include: {shown_libs}: {rel(f)} includes "{name}" ({" or ".join(sorted(found))}), '
                        f'which {shown_libs} does not link')


def headers_in(folder):
    return [os.path.join(folder, f) for f in sorted(os.listdir(folder)) if f.endswith(('.h', '.hpp'))]


visible_to = {lib: set(closure(lib, header_use=True)) | {lib} for lib in libraries}
checked = set()
for lib in libraries:
    files = set(targets[lib]['sources'])
    for d in {os.path.dirname(s) for s in targets[lib]['sources']}:
        files.update(h for h in headers_in(d) if owners_of(h) == {lib})
    for f in sorted(files):
        if os.path.isfile(f):
            checked.add(f)
            check_file(f, {lib}, visible_to[lib])

# A header of a folder that several libraries share, without a .cpp of its
# own, is fine when one of them could hold it.
for folder, libs in sorted(libraries_in_folder.items()):
    if len(libs) < 2 or not os.path.isdir(folder):
        continue
    for h in headers_in(folder):
        if h not in checked and owners_of(h) == libs:
            check_file(h, libs, set().union(*(visible_to[l] for l in libs)))


def is_window_library(name):
    if name in WIDGET_MODULES:
        return True
    if name not in ours:
        return False
    return name.endswith('windows') or name.endswith('window') or name in named_window_libraries


if mode == 'list':
    for lib in libraries:
        kind = 'windows' if is_window_library(lib) else 'widget-free'
        links = ' '.join(dict.fromkeys(l for l, _ in targets[lib]['links']))
        print(f'{lib:24} {kind:12} {rel(targets[lib]["dir"]):22} {links}')
    sys.exit(0)

for lib in libraries:
    if is_window_library(lib):
        continue
    parent = closure(lib, header_use=False)
    for dep in sorted(parent):
        # the first window library on each way is enough to name
        if is_window_library(dep) and not is_window_library(parent[dep]):
            problems.append(f'widgets: {lib} is widget-free but links {dep}: {way(parent, lib, dep)}')

for p in problems:
    print(p)
if verbose or problems:
    window = [l for l in libraries if is_window_library(l)]
    free = [l for l in libraries if not is_window_library(l)]
    print(f'{len(problems)} violation(s); widget-free libraries: {" ".join(free)}; '
          f'window libraries: {" ".join(window)}')
sys.exit(1 if problems else 0)
PYTHON
