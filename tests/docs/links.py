"""The links and pictures of every Markdown page under a directory (the repository, or the docs as
installed): every linked file exists, and every #section names a heading of that page (as GitHub
makes its anchors: lower case, punctuation dropped, spaces to -)."""
import os
import re

SKIPPED = re.compile(r"^(\.git|build.*|node_modules)$")


def anchors(text):
    return {re.sub(r"[^a-z0-9 _-]", "", m.group(1).lower()).replace(" ", "-")
            for m in re.finditer(r"^#{1,6} (.*)$", text, re.M)}


def faults(top):
    """(the pages found, the faults of their links)."""
    pages, found = [], []
    for folder, dirs, files in os.walk(top):
        dirs[:] = sorted(d for d in dirs if not SKIPPED.match(d))
        pages += [os.path.join(folder, f) for f in sorted(files) if f.endswith(".md")]
    if not pages:
        found.append(f"no pages under {top}")
    for page in pages:
        with open(page, encoding="utf-8") as f:
            text = f.read()
        name = os.path.relpath(page, top)
        for link in re.findall(r"\]\(([^)]*)\)", text):
            if re.match(r"^[a-z]*:", link):
                continue
            file, _, section = link.partition("#")
            target = os.path.join(os.path.dirname(page), file) if file else page
            if not os.path.exists(target):
                found.append(f"{name}: {link}: no file {os.path.relpath(target, top)}")
            elif section:
                with open(target, encoding="utf-8") as f:
                    if section not in anchors(f.read()):
                        found.append(f"{name}: {link}: no such section")
    return pages, found


def check(top, fail):
    """Each fault a failed check; what was checked."""
    pages, found = faults(top)
    for fault in found:
        fail(fault)
    return f"links of {len(pages)} pages under {top}"
