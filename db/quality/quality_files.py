"""The data lines of the tab-separated files of db/quality/, for the scripts beside them."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def data_rows(name):
    """The fields of every line of db/quality/<name> that is neither empty nor a # comment."""
    with open(os.path.join(HERE, name), encoding="utf-8") as fh:
        for line in fh:
            if line.startswith("#") or not line.strip():
                continue
            yield line.rstrip("\n").split("\t")
