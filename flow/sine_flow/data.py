"""The data files of bench/data/: "# " lines are comments, of which "# tool NAME VERSION" name the
tools it was measured with; the first other line names the columns; each line after it is a row,
its run (or key) first."""
import statistics


class DataError(Exception):
    pass


def mhz(x):
    """A figure in MHz as the pages and data files write it."""
    return f"{x:.2f}"


class DataFile:
    def __init__(self, path, text=None):
        self.path = path
        if text is None:
            try:
                with open(path, encoding="utf-8") as f:
                    text = f.read()
            except OSError:
                raise DataError(f"no data file {path}") from None
        self.tools = {}  # name: version, in the file's order
        self.columns = None
        self.rows = []  # the lines after the header, split
        for line in text.splitlines():
            if line.startswith("#"):
                words = line.split()
                if len(words) >= 4 and words[1] == "tool":
                    self.tools[words[2]] = words[3]
                continue
            if not line.strip():
                continue
            if self.columns is None:
                self.columns = line.split()
            else:
                self.rows.append(line.split())

    def row(self, run):
        for row in self.rows:
            if row[0] == run:
                return row
        raise DataError(f"{self.path}: no run {run}")

    def datum(self, run, column):
        if not self.columns or column not in self.columns:
            raise DataError(f"{self.path}: no column {column}")
        row = self.row(run)
        at = self.columns.index(column)
        if at >= len(row):
            raise DataError(f"{self.path}: the line of {run} has no {column}")
        return row[at]

    def seeds(self, run):
        """The run's MHz at each seed, in the file's order."""
        row = self.row(run)
        at = [i for i, c in enumerate(self.columns or ()) if c.startswith("seed") and c[4:].isdigit()]
        try:
            figures = [float(row[i]) for i in at]
        except (IndexError, ValueError):
            figures = []
        if not figures:
            raise DataError(f"{self.path}: no seed figures of {run}")
        return figures

    def stats(self, run):
        """(min, max, median) of the run's seeds."""
        figures = self.seeds(run)
        return min(figures), max(figures), statistics.median(figures)
