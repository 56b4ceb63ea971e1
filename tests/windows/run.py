"""Checks on the Windows build, run on the build host:
    windows.generator EXE EMULATOR...   the .exe under the emulator (Wine) in fresh directories,
                                        against the golden file
    windows.imports OBJDUMP EXE...      each .exe imports no DLL beyond KERNEL32.dll and msvcrt.dll"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from common import env, fail, main, run, scratch, write  # noqa: E402


def program(cmd, where):
    """The program's run in a directory: its exit status and what it printed (the emulator's own
    messages go to stderr)."""
    p = subprocess.run(cmd, cwd=where, stdout=subprocess.PIPE, text=True, errors="replace")
    return p.returncode, p.stdout.strip()


def imports(step, objdump, *programs):
    programs = [p for p in programs if p]
    for exe in programs:
        dlls = sorted(re.findall(r"^\s*DLL Name: (\S+)", run([objdump, "-p", exe]).stdout, re.M))
        print(f"{os.path.basename(exe)}: {' '.join(dlls)}")
        if dlls != ["KERNEL32.dll", "msvcrt.dll"]:
            fail(f"{os.path.basename(exe)} imports {' '.join(dlls)}")
    return f"imports of {len(programs)} programs"


def generator(step, exe, *emulator):
    work = scratch()
    # The golden file has LF line ends; with CR LF each of its lines is one byte longer.
    with open(env("GOLDEN"), "rb") as f:
        golden = f.read()
    lines = golden.count(b"\n")
    crlf_size = len(golden) + lines
    # Arguments change nothing.
    os.makedirs(os.path.join(work, "run"))
    status, said = program([*emulator, exe, "--help", "-o", "other.v", "x"], os.path.join(work, "run"))
    if status != 0:
        fail(f"exit status {status}, expected 0")
    if said:
        fail(f"printed '{said}'")
    written = sorted(os.listdir(os.path.join(work, "run")))
    if written != ["sine_rom.v"]:
        fail(f"wrote {' '.join(written)}")
    path = os.path.join(work, "run", "sine_rom.v")
    with open(path, "rb") as f:
        data = f.read()
    if len(data) != crlf_size:
        fail(f"sine_rom.v is {len(data)} bytes, expected {crlf_size}")
    got, crlf = data.count(b"\n"), data.count(b"\r\n")
    if got != lines or crlf != lines:
        fail(f"{got} lines, {crlf} ending in CR LF, expected {lines} and {lines}")
    if data.replace(b"\r", b"") != golden:
        fail("text differs from the golden file once CRs are dropped")
    # A second run replaces the file.
    write(path, "stale\n")
    status, said = program([*emulator, exe], os.path.join(work, "run"))
    if status != 0 or os.path.getsize(path) != crlf_size:
        fail(f"second run did not replace the file: exit status {status}, {os.path.getsize(path)} bytes, printed '{said}'")
    # A directory named sine_rom.v in the way.
    os.makedirs(os.path.join(work, "dir", "sine_rom.v"))
    status, said = program([*emulator, exe], os.path.join(work, "dir"))
    if status != 1:
        fail(f"directory in the way: exit status {status}, expected 1")
    if said != "error":
        fail(f"directory in the way: printed '{said}', expected 'error'")
    return f"sine_rom_gen.exe run by: {' '.join(emulator)}"


main({"windows.imports": imports, "windows.generator": generator})
