"""Checks on the scripts that the tests and the measurements rest on:
    harness.fmax       bench/fmax.sh exits non-zero, and writes no figures, when a synthesis or a
                       place and route fails or prints no figure
    harness.toolchain  a run's test on a stand-in nextpnr-ice40 of another version, with other
                       figures, checks floors only and passes; the same stand-in at the recorded
                       version fails it
    harness.measure    a data file gets no tool without its version, a WebAssembly tool's version
                       is asked once until it is installed anew, and the scripts that write figures
                       from tests fail, writing nothing, when a test they run fails, is skipped or
                       is missing (the Verilated programs themselves fail, writing nothing, on a
                       tool without a version: dds_test's Figures.ToolLinesFromTheBinaries)
    harness.host       the job count of a build is the processors it may run on, Yosys's cell
                       models are found with a shim of yosys first on PATH, and every preset
                       builds under build/
    harness.files      rtl/files.sh reads lists by relative and absolute paths, fails on a missing
                       file, and with -r prints paths that the WebAssembly Yosys opens in a tree
                       under /tmp"""
import json
import os
import shutil
import sys

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TESTS)
from common import ROOT, env, fail, main, must, need, ok, read, run, scratch, shim, write  # noqa: E402
from sine_flow import data, tools  # noqa: E402

WORK = scratch()
FLOW = os.path.join(ROOT, "bench", "flow.sh")


def at(*parts):
    return os.path.join(WORK, *parts)


def first_on_path(folder):
    return {**os.environ, "PATH": folder + os.pathsep + os.environ["PATH"]}


def fmax(step):
    # Stand-ins for the tools, each failing one way, first on PATH; two seeds, so that the data
    # file is not written even if the script went on.
    bin_dir = at("bin")
    os.makedirs(bin_dir)
    recorded = os.path.join(ROOT, "bench", "data", "fmax.txt")
    before = read(recorded)
    for case, yosys, nextpnr in (("nextpnr-ice40 exits 1", "exit 0", "exit 1"),
                                 ("nextpnr-ice40 prints no figure", "exit 0", "exit 0"),
                                 ("yosys exits 1", "exit 1", "exit 0")):
        shim(os.path.join(bin_dir, "yosys"), yosys)
        shim(os.path.join(bin_dir, "nextpnr-ice40"), nextpnr)
        p = run(["sh", os.path.join(ROOT, "bench", "fmax.sh"), "1 2"], env={**first_on_path(bin_dir), "TMPDIR": WORK})
        figures = [line for line in p.stdout.splitlines() if "MHz" in line]
        print(f"{case}: exit {p.returncode}, {len(figures)} lines of figures")
        print("\n".join(p.stdout.splitlines()[-2:]))
        if p.returncode == 0:
            fail(f"bench/fmax.sh exited 0 when {case}")
        if figures:
            fail(f"bench/fmax.sh printed figures when {case}")
    if read(recorded) != before:
        fail("bench/data/fmax.txt was changed")
    return "bench/fmax.sh fails with its tools"


def toolchain(step):
    need("yosys")
    # A stand-in nextpnr-ice40 first on PATH: it reports $STANDIN_VERSION and writes a log whose
    # figure is not the recorded one.
    bin_dir, hdl = at("bin"), at("hdl")
    os.makedirs(bin_dir)
    os.makedirs(hdl)
    shim(os.path.join(bin_dir, "nextpnr-ice40"), '''\
[ "$1" = --version ] && echo "nextpnr-ice40 -- Next Generation Place and Route (Version $STANDIN_VERSION)" && exit 0
while [ $# -gt 0 ]; do
    [ "$1" = --log ] && printf "Info:          ICESTORM_LC:    27/ 7680     0%%\\nInfo: Max frequency for clock 'clk': 999.99 MHz (PASS at 300.00 MHz)\\n" >"$2"
    shift
done''')
    recorded = data.DataFile(os.path.join(ROOT, "bench", "data", "fmax.txt")).tools.get("nextpnr-ice40", "")
    if not ok([env("GEN")], cwd=hdl):
        fail("the generator")
    for version in ("0.7", recorded):
        p = run([sys.executable, os.path.join(TESTS, "hdl", "run.py"), "hdl.fmax.rom_hx8k"],
                env={**first_on_path(bin_dir), "STANDIN_VERSION": version, "SINE_ROM_WORK": hdl})
        print("\n".join(f"  {version}: {line}" for line in p.stdout.splitlines()))
        if version == "0.7":
            if p.returncode != 0:
                fail(f"the test failed on nextpnr-ice40 0.7 (exit {p.returncode})")
            if f"nextpnr-ice40 0.7 differs from the recorded {recorded}: checking floors only" not in p.stdout:
                fail("the test did not say that it checked floors only")
        else:
            if p.returncode != 1:
                fail(f"the test passed other figures on the recorded version (exit {p.returncode})")
            if "the design changed since bench/fmax.sh measured it" not in p.stdout:
                fail("the test did not name the changed figure")
    return "exact figures on the recorded tools, floors on others"


def measure(step):
    need("cmake", "ctest")
    # Stand-ins first on PATH: a verilator that gives a version, none, or an error's words with a
    # non-zero exit (as a shell's wrapper does when it is missing).
    bin_dir = at("bin")
    os.makedirs(bin_dir)
    shim(os.path.join(bin_dir, "verilator"), '''\
case $STANDIN_VERSION in
missing) echo "verilator: not installed" && exit 127 ;;
?*) echo "Verilator $STANDIN_VERSION 2022-12-11" ;;
esac
exit 0''')
    path = os.environ["PATH"]
    os.environ["PATH"] = bin_dir + os.pathsep + path
    for said, want in (("5.006", ["# tool verilator 5.006"]), ("", None), ("missing", None)):
        os.environ["STANDIN_VERSION"] = said
        try:
            got = tools.tool_lines(ROOT, ["verilator"])
        except tools.ToolError:
            got = None
        if got != want:
            fail(f'tool_lines on a verilator that said "{said}" gave {got}')
    os.environ["PATH"] = path
    # A WebAssembly tool's version is asked once, and again once it is installed anew.
    venv = at("venv")
    os.makedirs(os.path.join(venv, "bin"))
    yosys = os.path.join(venv, "bin", "yowasp-yosys")
    shim(yosys, 'echo x >>"$(dirname "$0")/asked"\necho "Yosys 0.71 (git sha1 0)"')
    os.environ["SINE_ROM_VENV"] = venv

    def asked():
        tools.version(ROOT, "yowasp-yosys")
        return len(read(os.path.join(venv, "bin", "asked")).splitlines())

    counts = [asked(), asked()]
    os.utime(yosys, (1577836800, 1577836800))
    counts += [asked(), tools.version(ROOT, "yowasp-yosys")]
    print(f"yowasp-yosys asked, twice, then installed anew: {counts}")
    if counts != [1, 1, 2, "0.71"]:
        fail(f"the versions' cache asked {counts}")
    # run_tests, which the scripts that write figures run first, on a project of its own: a test
    # that passes, is skipped, did not run for a failed fixture, or matched nothing.
    project = at("project")
    os.makedirs(project)
    write(os.path.join(project, "CMakeLists.txt"), '''\
cmake_minimum_required(VERSION 3.22)
project(measure NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "exit 0")
add_test(NAME skipped COMMAND sh -c "exit 77")
set_tests_properties(skipped PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME setup COMMAND sh -c "exit 1")
add_test(NAME after_setup COMMAND sh -c "exit 0")
set_tests_properties(setup PROPERTIES FIXTURES_SETUP made)
set_tests_properties(after_setup PROPERTIES FIXTURES_REQUIRED made)
''')
    must(["cmake", "-S", project, "-B", os.path.join(project, "build")], "the test project did not configure")
    for case in ("passes", "skipped", "after_setup", "nothing"):
        p = run(["sh", "-c", f'root="{ROOT}" && . "{FLOW}" && run_tests --test-dir "$1" -R "^{case}$"', "-",
                 os.path.join(project, "build")])
        print(f"run_tests on a test that {case}: exit {p.returncode}")
        if (p.returncode == 0) != (case == "passes"):
            fail(f"run_tests gave exit {p.returncode} on: {case}")
    return "no figure from a skipped test or a tool without its version"


def host(step):
    need("cmake", "taskset", "yosys", "yosys-config")
    one = at("one")
    must(["taskset", "-c", "0", "cmake", "-S", ROOT, "-B", one, "-DSINE_ROM_HDL_TESTS=OFF"],
         "cmake did not configure on one processor")
    cache = read(os.path.join(one, "CMakeCache.txt")).splitlines()
    count = next((line.split("=", 1)[1] for line in cache if line.startswith("SINE_ROM_JOBS:STRING=")), None)
    print(f"configured on one processor of {os.cpu_count()}: SINE_ROM_JOBS={count}")
    if count != "1":
        fail(f"SINE_ROM_JOBS is {count} on one processor")
    # A shim: a yosys of another directory that runs the real one; the cell models that the
    # boards' simulation takes are still found.
    os.makedirs(at("shim"))
    shim(at("shim", "yosys"), f'exec {shutil.which("yosys")} "$@"')
    p = run(["sh", "-c", f'root="{ROOT}" && . "{FLOW}" && cells_sim'], env=first_on_path(at("shim")))
    models = p.stdout.strip()
    print(f"with a shim of yosys first on PATH, the cell models: {models}")
    if p.returncode != 0 or "\nmodule SB_MAC16" not in "\n" + (read(models) if os.path.isfile(models) else ""):
        fail(f"no cell models at {models}")
    # Every preset builds under build/, as make clean takes it away.
    with open(os.path.join(ROOT, "CMakePresets.json"), encoding="utf-8") as f:
        presets = json.load(f)["configurePresets"]
    for preset in presets:
        if not (preset["binaryDir"] + "/").startswith("${sourceDir}/build/"):
            fail(f"a preset builds outside build/: {preset['name']}: {preset['binaryDir']}")
    return "jobs by the processors allowed, cell models by yosys-config, builds under build/"


def files(step):
    need("yowasp-yosys")
    files_sh = os.path.join(ROOT, "rtl", "files.sh")
    os.makedirs(at("a"))
    os.makedirs(at("b"))
    write(at("a", "x.v"), "module x; endmodule\n")
    write(at("b", "y.v"), "module y (input wire i); x u (); endmodule\n")
    # a's list: its own file, b's list by an absolute path, and x.v again, once in the output
    write(at("a", "a.f"), f"x.v\n-F {at('b', 'b.f')}\n../a/x.v\n")
    write(at("b", "b.f"), at("b", "y.v") + "\n")
    got = run(["sh", files_sh, at("a", "a.f")]).stdout.split()
    print(f"files.sh a.f: {got}")
    if got != [at("a", "x.v"), at("b", "y.v")]:
        fail(f"files.sh gave {got}")
    got = run(["sh", files_sh, "-r", "a/a.f"], cwd=WORK).stdout.split()
    print(f"files.sh -r a/a.f, from the tree: {got}")
    if got != ["a/x.v", "b/y.v"]:
        fail(f"files.sh -r gave {got}")
    if not ok([tools.command(ROOT, "yowasp-yosys"), "-q", "-p", f"read_verilog {' '.join(got)}; hierarchy -top y"],
              cwd=WORK, env=tools.environment(ROOT)):
        fail(f"yowasp-yosys did not read the files that files.sh -r gave under {WORK}")
    write(at("a", "gone.f"), "gone.v\n")
    if run(["sh", files_sh, at("a", "gone.f")]).returncode == 0:
        fail("files.sh passed a list that names a missing file")
    return "files.sh: lists by any path, and paths the WebAssembly Yosys opens"


main({"harness.fmax": fmax, "harness.toolchain": toolchain, "harness.measure": measure, "harness.host": host,
      "harness.files": files})
