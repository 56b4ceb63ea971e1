"""One check of a board's tone, named as its test:  python3 run.py boards.BOARD.STEP
in SINE_ROM_WORK/BOARD (build/tests/boards/BOARD):
    build      `make -C boards/BOARD` in a copy of rtl/, boards/, bench/ and flow/, as a user builds
               it from the installed tree, with the generator of this build: sine_rom.v must be the
               golden file, and the bitstream's figures those of its toolchain's data file,
               bench/data/fmax.txt for an iCE40 board (Debian's tools), fmax-current.txt for the
               others (its floor in bench/designs.txt is twice its clock); an ECP5 board's block
               RAMs, read back from the .bit by ecpunpack, must hold the table in all but the one
               of the command line's words
    generator  (boards.generator) boards/build.sh in a fresh copy of the tree with no generator on
               PATH and none named: it takes the tree's build/sine_rom_gen, and writes sine_rom.v
               again when the generator is newer than the file, and only then
    bitstream  (iCE40) boards/sim.sh: the .bin read back with iceunpack and icebox_vlog, Verilated
               under the board's testbench rtl/TOP/TOP_tb.v with Yosys's cell models; it must end
               in PASS. The filtered output goes to BOARD.wave, which docs/boards.sh draws, and to
               tone_BOARD.wav, 48 kHz, which must be as long as the simulation
    routed     (ECP5, Gowin) nextpnr's routed netlist of the build's placement (seed 1), made ready
               by routed.py, Verilated under the board's testbench with Yosys's logic cell models
               and those of tests/hdl/routed/; it must end in PASS
    console    `make -C boards/BOARD console` in a copy of the tree, driven through its pty as a
               person types: each line answered as the command line says, the first button
               pressed (kill -USR1) where the board has one, and at SIGINT a WAV of what played"""
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import time

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TESTS)
from common import (ROOT, env, fail, jobs, main, must, need, nonempty, ok, read, routed_verilog, run, same,  # noqa: E402
                    scratch, shim, stop, write, write_whole)
from sine_flow import build, families, readback, table, tools, verdict  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MODELS = os.path.join(TESTS, "hdl", "routed")
def copy_tree(to):
    os.makedirs(to)
    for part in ("rtl", "boards", "bench", "flow"):
        shutil.copytree(os.path.join(ROOT, part), os.path.join(to, part), symlinks=True,
                        ignore=shutil.ignore_patterns("__pycache__"))


def generator(step):
    work = scratch()
    # A tree as a fresh clone has it after make, and a Yosys that stops the build after the file.
    tree = os.path.join(work, "tree")
    copy_tree(tree)
    os.makedirs(os.path.join(tree, "build"))
    shutil.copy(env("GEN"), os.path.join(tree, "build", "sine_rom_gen"))
    os.makedirs(os.path.join(work, "bin"))
    shim(os.path.join(work, "bin", "yosys"), "exit 1")
    bare = {k: v for k, v in os.environ.items() if k != "SINE_ROM_GEN"}
    bare["PATH"] = os.path.join(work, "bin") + ":/usr/bin:/bin"
    rom = os.path.join(work, "out", "sine_rom.v")

    def build_sh():
        p = run(["sh", os.path.join(tree, "boards", "build.sh"), "icestick", os.path.join(work, "out")], env=bare)
        if "not found" in p.stdout:
            print(p.stdout)
            fail("build.sh did not find the generator")

    found = shutil.which("sine_rom_gen")
    if found and found != "/usr/bin/sine_rom_gen":
        print(f"note: a sine_rom_gen on PATH that the test leaves out: {found}")
    build_sh()
    if same(rom, env("GOLDEN")):
        print("the tree's build/sine_rom_gen wrote sine_rom.v")
    else:
        fail("build.sh did not write sine_rom.v with the tree's build/sine_rom_gen")
    # A stale file, newer than the generator, is kept; older than it, it is written again.
    write(rom, "stale\n")
    build_sh()
    if read(rom) == "stale\n":
        print("a sine_rom.v newer than the generator is kept")
    else:
        fail("build.sh wrote sine_rom.v again though it was newer than the generator")
    os.utime(rom, (1000000000, 1000000000))
    build_sh()
    if same(rom, env("GOLDEN")):
        print("one older than the generator is written again")
    else:
        fail("build.sh kept a sine_rom.v older than the generator")
    return "boards/build.sh finds the tree's generator and writes the file again when it is newer"


def board_of(step):
    """The board's run, its toolchain and the name of what its build writes: an iCE40 board builds
    on Debian's tools, the others on the current toolchain, which names its netlist and logs after
    the run. The test's directory is the working one."""
    t = table.Table(ROOT)
    r = t.run(step.split(".")[1])
    toolchain = "debian" if "debian" in r.toolchains else "current"
    where = os.path.join(env("WORK"), r.run)
    os.makedirs(where, exist_ok=True)
    os.chdir(where)
    return t, r, toolchain, r.top if toolchain == "debian" else r.run


def board_build(step):
    t, r, toolchain, built = board_of(step)
    name = r.top
    if toolchain == "debian":
        need("make", "yosys", "nextpnr-ice40", "icepack")
    else:
        need("make", *tools.toolchain_tools(toolchain, [r.family]),
             families.packing(r.family, tools.PREFIX[toolchain], r.run, r.package)[1])
    for old in os.listdir("."):
        if old == "tree" or old == "sine_rom.v" or old.startswith((name + ".", r.run + ".")):
            shutil.rmtree(old) if os.path.isdir(old) else os.remove(old)
    copy_tree("tree")
    shutil.rmtree(os.path.join("tree", "boards", r.run, "build"), ignore_errors=True)
    out = os.path.join("tree", "boards", r.run, "build")
    # The copy has no build/venv of its own: the current toolchain is the repository's.
    p = run(["make", "-C", os.path.join("tree", "boards", r.run), f"SINE_ROM_GEN={env('GEN')}"], show=True,
            env={**os.environ, "SINE_ROM_VENV": tools.venv(ROOT)})
    if p.returncode != 0:
        log = os.path.join(out, f"{built}.pnr.log")
        if os.path.exists(log):
            print("\n".join(read(log).splitlines()[-20:]))
        stop(f"make -C boards/{r.run}")
    for f in os.listdir(out):
        if f == "sine_rom.v" or f.startswith((name + ".", built + ".")):
            shutil.copy(os.path.join(out, f), f)
    if not same("sine_rom.v", env("GOLDEN")):
        fail("sine_rom.v differs from the golden file")
    # One bitstream, named after the top; the summary gives the part's fill.
    left = [f for f in os.listdir(out) if f.startswith(r.run + ".") and f.endswith((".bit", ".fs")) and r.run != name]
    if left:
        fail(f"a second bitstream beside {name}'s: {' '.join(left)}")
    if not re.search(r"^\S+: .* of the part; Fmax", p.stdout, re.M) or "gives no fill" in p.stdout:
        fail("the build's summary does not give the part's fill")
    mhz = re.search(r"Fmax ([0-9.]*) MHz at a", p.stdout)
    mhz = mhz.group(1) if mhz else ""
    said, faults = verdict.run_faults(ROOT, t, r, toolchain, mhz, *verdict.placed(built))
    print("\n".join(said))
    for fault in faults:
        fail(f"{r.run}, placed at seed 1: {fault}")
    bits = next(f"{name}.{ext}" for ext in ("bin", "bit", "fs") if os.path.exists(f"{name}.{ext}"))
    # An ECP5 board's table, in all its block RAMs but the command line's.
    if r.family == "ecp5":
        rams = families.resources(r.family, read(f"{built}.stat"))[2]
        said, faults = readback.ecp5_faults(ROOT, toolchain, r, bits, "sine_rom.v", rams, 1)
        print("\n".join(said))
        for fault in faults:
            fail(fault)
    return f"{bits} meets its {r.clock} MHz clock at {mhz} MHz"


def board_routed(step):
    t, r, toolchain, built = board_of(step)
    name = r.top
    need(*tools.toolchain_tools(toolchain, [r.family]), "verilator")
    if not os.path.exists(f"{r.run}.json"):
        stop(f"no {r.run}.json (boards.{r.run}.build)")
    if r.family not in verdict.ROUTED_MODELS:
        stop(f"no routed-netlist models for {r.family}")
    # Gowin's build wrote its routed netlist for gowin_pack; ECP5's placement is run again, at the
    # same seed, to write it.
    netlist = f"{r.run}.routed.json"
    if r.family != "gowin":
        if os.path.exists(netlist):
            os.remove(netlist)
        try:
            build.place(ROOT, toolchain, r, f"{r.run}.json", f"{r.run}.routed.log", 1, ["--write", netlist])
        except build.BuildError as e:
            print("\n".join(read(f"{r.run}.routed.log").splitlines()[-20:]))
            stop(str(e))
    if not nonempty(netlist):
        stop(f"no routed netlist {netlist}")
    write_whole("cells.v", verdict.routed_cells(r.family, tools.yowasp_share(ROOT)))
    models, extra = ([os.path.join(MODELS, f"{m}.v") for m in names] for names in verdict.ROUTED_MODELS[r.family])
    routed_verilog(netlist, f"{r.run}.sim.json", f"{name}.routed.v", name, models, ["cells.v", *extra])
    must(["verilator", "--binary", "-j", str(jobs()), "-O1", "-MAKEFLAGS", "OPT_FAST=-O0", "--timing", "-Wno-fatal",
          "-Wno-lint", "-Wno-style", f"-I{ROOT}/rtl", "--top-module", f"{name}_tb", "-Mdir", "verilated", "-o", "tone_tb",
          f"{name}.routed.v", "cells.v", *models, *extra, os.path.join(ROOT, "rtl", name, f"{name}_tb.v")],
         f"Verilator on the routed netlist of {r.run}", log="verilator.log")
    p = run([os.path.join("verilated", "tone_tb"), f"+wave={r.run}.wave"], show=True)
    if not re.search(r"^PASS", p.stdout, re.M):
        fail(f"the routed netlist of {r.run} under {name}_tb")
    return f"the routed netlist of {r.run} plays the commands as the testbench asks"


def board_bitstream(step):
    t, r, toolchain, built = board_of(step)
    name = r.top
    need("iceunpack", "icebox_vlog", "verilator", "yosys", "yosys-config", "sox")
    if not os.path.exists(f"{name}.bin"):
        stop(f"no {name}.bin (boards.{r.run}.build)")
    if not ok(["sh", os.path.join(ROOT, "boards", "sim.sh"), r.run, "."]):
        stop("boards/sim.sh")
    shutil.copy(f"{r.run}.wave", os.path.join(env("WORK"), f"{r.run}.wave"))
    # The WAV: 48 kHz, a channel for each of the board's pins, and as long as the simulation.
    wav = f"{name}.wav"
    soxi = lambda flag: run(["soxi", flag, wav]).stdout.strip()  # noqa: E731
    wave = read(f"{r.run}.wave").splitlines()
    pins = next((line.split()[2] for line in wave if line.split()[:2] == ["#", "pins"]), None)
    length = float(next(line.split()[0] for line in reversed(wave) if line.strip() and not line.startswith("#"))) / 1000
    rate, channels, seconds = soxi("-r"), soxi("-c"), float(soxi("-D") or 0)
    print(f"{wav}: {rate} Hz, {channels} channels, {seconds} s (the simulation: {length} s)")
    if not (rate == "48000" and channels == pins and abs(seconds - length) < 0.001):
        fail(f"{wav} is not 48 kHz, {pins} channels and the simulation's length")
    return f"{name}.bin plays the commands as the testbench asks, and {wav} holds it"


def console(step):
    t, r, toolchain, built = board_of(step)
    need("make", "verilator", "soxi")
    # A tree of its own: the board's build test, which may run beside it, copies one into the
    # board's directory.
    tree = os.path.join(scratch(), "tree")
    copy_tree(tree)
    board_dir = os.path.join(tree, "boards", r.run)
    proc = subprocess.Popen(["make", "-C", board_dir, "console"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            env={**os.environ, "SINE_ROM_GEN": env("GEN")}, start_new_session=True)
    said = []

    def lines_until(pattern, seconds):
        """The console's own lines, until one matches."""
        end = time.time() + seconds
        while time.time() < end:
            if select.select([proc.stdout], [], [], 1)[0]:
                line = proc.stdout.readline().decode(errors="replace")
                if not line:
                    break
                said.append(line.rstrip())
                m = re.search(pattern, line)
                if m:
                    return m
        return None

    wav = os.path.join(board_dir, "build", f"{r.top}.console.wav")
    pins = 2 if "DAC1=" in read(os.path.join(board_dir, "Makefile")) else 1

    def wav_data(path):
        """The bytes of sound that the WAV's header counts (0 before there is one)."""
        try:
            with open(path, "rb") as f:
                head = f.read(44)
        except OSError:
            return 0
        return int.from_bytes(head[40:44], "little") if len(head) == 44 else 0

    try:
        found = lines_until(r"^console: (/dev/pts/\d+)$", 600)
        if not found:
            print("\n".join(said[-30:]))
            stop("no pty from make console")
        pts = os.open(found.group(1), os.O_RDWR | os.O_NOCTTY)
        print(f"console on {found.group(1)}")

        def heard(seconds=20):
            got, end = b"", time.time() + seconds
            while time.time() < end and not got.endswith(b"\r\n"):
                if select.select([pts], [], [], 0.5)[0]:
                    got += os.read(pts, 256)
            return got.decode(errors="replace")

        def typed(line):
            os.write(pts, line + b"\r")
            return heard()

        for line, want in ((b"440", r"^[0-9A-F]{8}\r\n$"), (b"v8", r"^v8\r\n$"), (b"?", r"^[0-9A-F]{8} 440 Hz v8\r\n$"),
                           (b"f 440", r"^\?\r\n$")):
            answer = typed(line)
            print(f"typed {line.decode()!r}, heard {answer!r}")
            if not re.match(want, answer):
                fail(f"{line.decode()!r} was answered {answer!r}")
        if "BUTTON1=" in read(os.path.join(board_dir, "Makefile")):
            os.killpg(proc.pid, signal.SIGUSR1)
            answer = heard(60)
            print(f"the first button pressed (kill -USR1): heard {answer!r}")
            if not re.match(r"^[0-9A-F]{8}\r\n$", answer):
                fail(f"a press of the first button was answered {answer!r}")
        # Some sound after the last answer: the WAV's header, written again every 0.1 s of sound,
        # says a quarter of a second more than now, however slowly the machine runs the model.
        quarter = 50000 * 2 * pins // 4
        start, end = wav_data(wav), time.time() + 300
        while wav_data(wav) < start + quarter and time.time() < end and proc.poll() is None:
            time.sleep(0.2)
        os.killpg(proc.pid, signal.SIGINT)
        lines_until(r"^console: stopped", 60)
    finally:
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()
    print("\n".join(said[-3:]))
    soxi = lambda flag: run(["soxi", flag, wav]).stdout.strip()  # noqa: E731
    print(f"{os.path.basename(wav)}: {soxi('-r')} Hz, {soxi('-c')} channels, {soxi('-D')} s")
    if not (soxi("-r") == "50000" and soxi("-c") == str(pins) and float(soxi("-D") or 0) > 0.2):
        fail(f"{os.path.basename(wav)} is not a WAV of 50 kHz and {pins} channels of what played")
    return f"make -C boards/{r.run} console, typed to and pressed through its pty"


main({"boards.generator": generator, "boards.*.console": console, "boards.*.build": board_build, "boards.*.routed": board_routed,
      "boards.*.bitstream": board_bitstream})
