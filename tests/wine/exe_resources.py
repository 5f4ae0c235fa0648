#!/usr/bin/env python3
"""Reads back from a built Windows program what Windows reads from it before and while it runs:
its application manifest (the Windows versions it was made for, the DPI awareness, the rights it
asks for) and its version block (the fields Explorer and inventory tools show).

Usage: exe_resources.py PROGRAM.EXE VERSION PRODUCT_NAME PUBLISHER
       exe_resources.py --installer SETUP.EXE
  The program: Windows 10 and 11, per-monitor DPI awareness (version 2 first), as invoked, and
  the whole version block. The installer: Windows 10 and 11, per-monitor DPI awareness (version 2
  first) and an administrator's rights.
Exit status: 0 every check held, 1 a check failed.
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_VERSION = 16
RT_MANIFEST = 24
RESOURCE_DIRECTORY = 2  # the data directory's index of the resources
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


class Failure(Exception):
    pass


def check(condition, text):
    if not condition:
        raise Failure(text)
    print("ok  ", text)


class PortableExecutable:
    """The resource tree of a 64-bit PE file: type, then id, then language, then the data."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise Failure("not a Windows program (no MZ header)")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe : pe + 4] != b"PE\0\0":
            raise Failure("not a Windows program (no PE signature)")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x20B:
            raise Failure("not a 64-bit program (no PE32+ header)")
        directories = optional + 112
        self.resource_rva = struct.unpack_from("<I", data, directories + 8 * RESOURCE_DIRECTORY)[0]
        table = optional + optional_size
        self.sections = [
            struct.unpack_from("<8xIIII", data, table + 40 * index) for index in range(sections)
        ]
        self.resource_start = self.file_offset(self.resource_rva)

    def file_offset(self, rva):
        for virtual_size, virtual_address, raw_size, raw_offset in self.sections:
            if virtual_address <= rva < virtual_address + max(virtual_size, raw_size):
                return raw_offset + rva - virtual_address
        raise Failure(f"address {rva:#x} lies in no section")

    def entries(self, directory):
        """(id or name, offset, is a directory) for each entry of a resource directory."""
        start = self.resource_start + directory
        named, numbered = struct.unpack_from("<12xHH", self.data, start)
        for index in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, start + 16 + 8 * index)
            yield name, target & 0x7FFFFFFF, bool(target & 0x80000000)

    def resources(self, resource_type):
        """Every (id, language, bytes) of one resource type."""
        found = []
        for type_id, ids, _ in self.entries(0):
            if type_id != resource_type:
                continue
            for resource_id, languages, _ in self.entries(ids):
                for language, entry, _ in self.entries(languages):
                    rva, size = struct.unpack_from("<II", self.data, self.resource_start + entry)
                    offset = self.file_offset(rva)
                    found.append((resource_id, language, self.data[offset : offset + size]))
        return found


def version_block(data, offset=0):
    """One node of a version resource: (key, value bytes, value is text, children)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
    key_end = offset + 6
    while data[key_end : key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6 : key_end].decode("utf-16-le")
    value_start = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if is_text else value_length
    value = data[value_start : value_start + value_size]
    children = []
    child = (value_start + value_size + 3) & ~3
    while child < offset + length:
        children.append(version_block(data, child))
        child = (child + struct.unpack_from("<H", data, child)[0] + 3) & ~3
    return key, value, is_text, children


def version_strings(root):
    """The StringFileInfo texts, by table (language and code page) and name."""
    tables = {}
    for key, _, _, children in root[3]:
        if key != "StringFileInfo":
            continue
        for table, _, _, strings in children:
            tables[table] = {
                name: value.decode("utf-16-le").rstrip("\0") for name, value, _, _ in strings
            }
    return tables


def fixed_versions(root):
    """The file and product versions of VS_FIXEDFILEINFO as "major.minor.patch.build"."""
    value = root[1]
    signature = struct.unpack_from("<I", value, 0)[0]
    check(signature == 0xFEEF04BD, "the version block starts with its fixed part")
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", value, 8)

    def text(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    return text(file_ms, file_ls), text(product_ms, product_ls)


def check_manifest(program, level, awareness_wanted, legacy_wanted):
    manifests = program.resources(RT_MANIFEST)
    check([resource_id for resource_id, _, _ in manifests] == [1],
          "the program carries one manifest, the one Windows reads for a program (id 1)")
    root = ElementTree.fromstring(manifests[0][2])
    namespaces = {
        "v1": "urn:schemas-microsoft-com:asm.v1",
        "v3": "urn:schemas-microsoft-com:asm.v3",
        "compatibility": "urn:schemas-microsoft-com:compatibility.v1",
        "dpi2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
        "dpi2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
    }
    supported = [element.get("Id").lower() for element in
                 root.findall("compatibility:compatibility/compatibility:application/"
                              "compatibility:supportedOS", namespaces)]
    check(WINDOWS_10_AND_11 in supported, "the manifest declares Windows 10 and 11")
    levels = [element.get("level") for element in
              root.findall(".//v3:requestedPrivileges/v3:requestedExecutionLevel", namespaces)]
    check(levels == [level], f"it asks for the rights {level}")
    awareness = [element.text.replace(" ", "").split(",") for element in
                 root.findall(".//v3:windowsSettings/dpi2016:dpiAwareness", namespaces)]
    check(awareness == [awareness_wanted],
          f"the manifest declares the DPI awareness {', '.join(awareness_wanted)}")
    legacy = [element.text for element in
              root.findall(".//v3:windowsSettings/dpi2005:dpiAware", namespaces)]
    check(legacy == [legacy_wanted], f"and {legacy_wanted} for the Windows versions before it")


def check_version_block(program, version, product_name, publisher):
    blocks = program.resources(RT_VERSION)
    check(len(blocks) == 1, "the program carries one version block")
    root = version_block(blocks[0][2])
    check(root[0] == "VS_VERSION_INFO", "the version block is a VS_VERSION_INFO")
    file_version, product_version = fixed_versions(root)
    check(file_version == product_version == f"{version}.0",
          f"its file and product versions are {version}.0 (they are {file_version}, {product_version})")
    tables = version_strings(root)
    check(list(tables) == ["041904B0"], "its texts are one Russian table in Unicode")
    strings = tables["041904B0"]
    expected = {
        "CompanyName": publisher,
        "FileDescription": product_name,
        "ProductName": product_name,
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": "fiztest.exe",
    }
    for name, value in expected.items():
        check(strings.get(name) == value, f"{name} is «{value}» (it is «{strings.get(name)}»)")
    copyright_line = strings.get("LegalCopyright", "")
    check(publisher in copyright_line and "MIT" in copyright_line,
          f"LegalCopyright names {publisher} and the licence (it is «{copyright_line}»)")


def main(arguments):
    if len(arguments) == 3 and arguments[1] == "--installer":
        path = arguments[2]

        def checks(program):
            check_manifest(program, "requireAdministrator", ["PerMonitorV2", "System"], "true")
    elif len(arguments) == 5:
        path, version, product_name, publisher = arguments[1:]

        def checks(program):
            # Windows takes the first awareness it knows: version 2 on Windows 10 1703 and later,
            # as Qt's Windows plugin sets at start-up.
            check_manifest(program, "asInvoker", ["PerMonitorV2", "PerMonitor"], "true/pm")
            check_version_block(program, version, product_name, publisher)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with open(path, "rb") as file:
            checks(PortableExecutable(file.read()))
    except Failure as failure:
        print("FAIL", failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
