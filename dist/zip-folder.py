#!/usr/bin/env python3
"""Zips a folder so that the same files always give the same zip, byte for byte.

    zip-folder.py FOLDER ZIP EPOCH

The entries are the folder's files, under the folder's own name, in sorted
order; every entry gets the moment EPOCH (seconds since 1970, UTC) as its
time, the archive attribute alone as Windows keeps it, and no extra field:
nothing of when or by whom the files were laid out goes into the zip.
"""
import os
import sys
import time
import zipfile

# The earliest moment a zip entry can hold.
DOS_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC
ARCHIVE_ATTRIBUTE = 0x20
MS_DOS = 0


def main(folder, zip_path, epoch):
    folder = os.path.abspath(folder)
    top = os.path.basename(folder)
    moment = time.gmtime(max(int(epoch), DOS_EPOCH))[:6]
    names = []
    for parent, folders, files in os.walk(folder):
        for name in files:
            path = os.path.relpath(os.path.join(parent, name), folder)
            names.append(path.replace(os.sep, "/"))
    names.sort()
    partial = zip_path + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for name in names:
            entry = zipfile.ZipInfo(top + "/" + name, moment)
            entry.create_system = MS_DOS
            entry.external_attr = ARCHIVE_ATTRIBUTE
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)
    os.replace(partial, zip_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    main(*sys.argv[1:])
