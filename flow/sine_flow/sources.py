"""What a run is built from: the files of its list, and a hash of them with its line of the table."""
import hashlib
import os
import subprocess


class SourceError(Exception):
    pass


def list_files(root, *lists):
    """The files of file lists, as rtl/files.sh reads them: absolute paths, in order, each once."""
    p = subprocess.run(["sh", os.path.join(root, "rtl", "files.sh"), *lists], cwd=root,
                       capture_output=True, text=True)
    if p.returncode != 0:
        raise SourceError(p.stderr.strip() or f"files.sh failed on {' '.join(lists)}")
    return p.stdout.split()


def source_hash(root, run, rom):
    """The first 16 hex digits of a SHA-256 over the run's line of designs.txt (all but its
    label), the ROM file, the run's files in order and its pins. A changed file, wrapper,
    parameter, part or pin file changes it."""
    h = hashlib.sha256()
    params = ",".join(f"{k}={v}" for k, v in run.params)
    h.update(f"{run.top} {params} {','.join(run.synth)} {run.family} {run.device} {run.package} {run.clock}\n".encode())
    for path in [rom, *list_files(root, run.list), *([os.path.join(root, run.pins)] if run.pins else [])]:
        with open(path, "rb") as f:
            h.update(f.read())
    return h.hexdigest()[:16]
