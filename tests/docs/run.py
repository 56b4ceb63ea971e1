"""Checks on the pages:
    docs.links    every link and picture of the repository's Markdown pages resolves
    docs.golden   the golden file's SHA-256, size and lines are those the README, the man page and
                  the docs give
    docs.figures  the figures quoted in the pages are those of bench/data/, and the designs they
                  were measured on are unchanged (docs/figures.sh --check)
    docs.timing   the timing diagrams' SVGs are what WaveDrom renders from their WaveJSON
    docs.pmod     the PMOD drawing is what docs/pmod.sh draws
    docs.readme   the README's commands for the examples run as they stand, on the examples of the
                  source tree, and its testbench passes
    docs.pages    the README within its length, building.md's tree the folders of rtl/ and boards/,
                  and verification.md's tests those that CTest registers"""
import glob
import hashlib
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import links  # noqa: E402
from common import ROOT, env, fail, main, need, ok, read, run, same, scratch, stop, write  # noqa: E402
from sine_flow import design, pages, tools  # noqa: E402


def links_step(step):
    return links.check(ROOT, fail)


def golden(step):
    with open(env("GOLDEN"), "rb") as f:
        data = f.read()
    sha, lines, lf = hashlib.sha256(data).hexdigest(), data.count(b"\n"), len(data)
    crlf = lf + lines
    print(f"golden sine_rom.v: {lines} lines, {lf} bytes ({crlf} with CR LF), SHA-256 {sha}")
    readme = read(os.path.join(ROOT, "README.md"))
    if sha not in readme:
        fail(f"the README does not give the golden file's SHA-256 {sha}")
    # Every size of the file that a page or the man page gives, and its line count.
    for page in [os.path.join(ROOT, "README.md"), *sorted(glob.glob(os.path.join(ROOT, "docs", "*.md"))),
                 os.path.join(ROOT, "docs", "sine_rom_gen.1"), *sorted(glob.glob(os.path.join(ROOT, "bench", "data", "*.txt")))]:
        text = read(page)
        for size in re.findall(r"\b(2[0-9]{4})(?:-byte| bytes| with)", text):
            if int(size) not in (lf, crlf):
                fail(f"{os.path.basename(page)} gives {size} bytes; the file is {lf} ({crlf} with CR LF)")
        for count in re.findall(r"\b(1[0-9]{3}) lines", text):
            if int(count) != lines:
                fail(f"{os.path.basename(page)} gives {count} lines; the file has {lines}")
    if f"{lf} bytes" not in readme or str(crlf) not in readme:
        fail("the README does not give both sizes")
    return "the golden file as the pages describe it"


def figures(step):
    if not ok(["sh", os.path.join(ROOT, "docs", "figures.sh"), "--check"]):
        stop("the pages' figures")
    return "the pages' figures are bench/data/'s"


def timing(step):
    need("yowasp-wavedrom")
    work = scratch()
    for name in (t.name for d in design.designs(ROOT) for t in d.timings):
        svg = os.path.join(work, f"{name}.svg")
        if not (ok([os.path.join(tools.venv(ROOT), "bin", "yowasp-wavedrom"), os.path.join(ROOT, "docs", f"{name}.json"),
                    svg]) and same(svg, os.path.join(ROOT, "docs", f"{name}.svg"))):
            fail(f"docs/{name}.svg is not WaveDrom's render of its WaveJSON: run docs/timing.sh")
    return "the timing diagrams rendered from their WaveJSON"


def pmod(step):
    svg = os.path.join(scratch(), "pmod.svg")
    if not (run(["sh", os.path.join(ROOT, "docs", "pmod.sh"), svg]).returncode == 0
            and same(svg, os.path.join(ROOT, "docs", "pmod.svg"))):
        fail("docs/pmod.svg is not what docs/pmod.sh draws: run docs/pmod.sh")
    return "the PMOD drawing is the script's"


def readme(step):
    need("verilator", "iverilog", "vvp", "yosys")
    work = scratch()
    # The block of "Building them", with ex set to the source tree's RTL tree.
    section = re.search(r"^### Building them$(.*?)(?=^### |\Z)", read(os.path.join(ROOT, "README.md")), re.M | re.S)
    block = re.search(r"^```sh\n(.*?)^```$", section.group(1) if section else "", re.M | re.S)
    commands = re.sub(r"^ex=.*$", f"ex={ROOT}/rtl", block.group(1) if block else "", flags=re.M)
    if "dds_tb" not in commands:
        stop("no commands in the README's Building them")
    print(commands)
    write(os.path.join(work, "commands.sh"), commands)
    if not ok([env("GEN")], cwd=work):
        stop("the generator")
    p = run(["sh", "-e", "commands.sh"], cwd=work, show=True)
    if p.returncode != 0:
        fail("the commands failed")
    if not re.search(r"^PASS", p.stdout, re.M):
        fail("the README's testbench did not pass")
    netlist = os.path.join(work, "dds.json")
    if not (os.path.isfile(netlist) and os.path.getsize(netlist)):
        fail("no netlist from the README's yosys line")
    return "the README's commands for the examples"


def pages_step(step):
    for fault in pages.faults(ROOT, env("BUILD")):
        fail(fault)
    return "the pages' tree and tests"


main({"docs.links": links_step, "docs.golden": golden, "docs.figures": figures, "docs.timing": timing,
      "docs.pmod": pmod, "docs.readme": readme, "docs.pages": pages_step})
