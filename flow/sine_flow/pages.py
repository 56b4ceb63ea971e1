"""The pages held to the tree: the README's length, the source tree that building.md describes, and
the tests that verification.md names against those CTest registers."""
import fnmatch
import os
import re
import subprocess

README_LINES = 280
# The folders of the tree whose every subfolder building.md names.
TREE_FOLDERS = ("rtl", "boards")


def _read(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read()


def readme_faults(root):
    lines = _read(root, "README.md").count("\n")
    if lines > README_LINES:
        return [f"README.md has {lines} lines, more than {README_LINES}: move the detail to docs/"]
    return []


def _bullet(text, folder):
    """The bullet of building.md's "The source tree" that describes FOLDER/."""
    section = text.split("## The source tree", 1)[-1].split("\n## ", 1)[0]
    m = re.search(rf"^- `{folder}/`:(.*?)(?=^- |\Z)", section, re.S | re.M)
    return m.group(1) if m else ""


def tree_faults(root):
    """Each folder of rtl/ and boards/ that building.md leaves out, and each it names that is none."""
    text = _read(root, "docs/building.md")
    faults = []
    for folder in TREE_FOLDERS:
        bullet = _bullet(text, folder)
        if not bullet:
            faults.append(f"docs/building.md's source tree has no bullet for {folder}/")
            continue
        named = set(re.findall(r"`([A-Za-z0-9_.-]+)/`", bullet))
        here = {name for name in os.listdir(os.path.join(root, folder))
                if os.path.isdir(os.path.join(root, folder, name)) and name != "__pycache__"}
        faults += [f"docs/building.md does not name {folder}/{name}/" for name in sorted(here - named)]
        faults += [f"docs/building.md names {folder}/{name}/, which is not there" for name in sorted(named - here)]
    return faults


def _pattern(name):
    """A test's name as the page writes it, as a glob: a word in capitals (RUN, BOARD) or * is any."""
    return re.sub(r"[A-Z][A-Z0-9_]*|\*", "*", name)


def _area_rows(text):
    """The area table's rows: the area's folder and the tests it names."""
    rows = {}
    for line in text.splitlines():
        m = re.match(r"\| `tests/([a-z0-9]+)/` \| ([^|]*) \|", line)
        if m:
            rows[m.group(1)] = re.findall(r"`([^`]+)`", m.group(2))
    return rows


def tests_faults(root, registered):
    """verification.md against CTest's tests (REGISTERED, their names): every area that has tests has
    a row, whose names, or patterns, are those tests; and every test the page names is one."""
    text = _read(root, "docs/verification.md")
    areas = {name.split(".", 1)[0] for name in registered}
    faults = []
    rows = _area_rows(text)
    for area in sorted(areas):
        if area not in rows:
            faults.append(f"docs/verification.md has no row for tests/{area}/")
            continue
        patterns = [_pattern(n) for n in rows[area]]
        mine = [n for n in registered if n.split(".", 1)[0] == area]
        faults += [f"docs/verification.md's row of tests/{area}/ leaves out {n}" for n in mine
                   if not any(fnmatch.fnmatchcase(n, p) for p in patterns)]
    for name in sorted(set(re.findall(r"`([a-z0-9]+(?:\.[A-Za-z0-9_*]+)+)`", text))):
        if name.split(".", 1)[0] in areas and not fnmatch.filter(registered, _pattern(name)):
            faults.append(f"docs/verification.md names {name}, which is no test")
    return faults


def registered(build):
    """The names of the tests that CTest registers in the build tree BUILD."""
    p = subprocess.run(["ctest", "--test-dir", build, "-N"], capture_output=True, text=True)
    if p.returncode != 0:
        raise OSError(f"ctest -N in {build} failed: {p.stderr.strip()}")
    return re.findall(r"^\s*Test\s+#\d+: (\S+)$", p.stdout, re.M)


def faults(root, build):
    """Every way in which the pages differ from the tree and from the tests of BUILD."""
    return readme_faults(root) + tree_faults(root) + tests_faults(root, registered(build))
