"""What all the steps of one bake share."""

from pathlib import Path


class BakeError(Exception):
    """A fault in the content. Its text begins with the file, and the line where there is one."""


class Workshop:
    """The sources, the cache, the limit on processes, and the faults found so far."""

    def __init__(self, content, cache, jobs):
        self.content = Path(content).resolve()
        self.cache = cache
        self.jobs = jobs
        self.faults = []

    def place(self, path, line=1):
        """`content/folder/file:line`, as faults are reported."""
        return f"{Path(path).relative_to(self.content.parent)}:{line}"

    def fault(self, place, message):
        self.faults.append(f"{place}: {message}")

    def in_parallel(self, function, tasks):
        """The results of `function(self, task)` in order; None, and a fault, where it raised BakeError."""
        if not tasks:
            return []
        # Imported late: a bake with nothing to do should not pay for it.
        from concurrent.futures import ProcessPoolExecutor

        results = []
        with ProcessPoolExecutor(min(self.jobs, len(tasks))) as pool:
            for future in [pool.submit(function, self, task) for task in tasks]:
                try:
                    results.append(future.result())
                except BakeError as error:
                    self.faults.append(str(error))
                    results.append(None)
        return results

    def __getstate__(self):
        return vars(self) | {"faults": []}
