#!/usr/bin/env python3
"""Adds to a type library that widl wrote what its IDL cannot say, and writes the library to embed.

    complete_type_library.py WIDL_LIBRARY LIBRARY [--nonextensible TYPE]...

Every constant of every enumeration gets its own name as its help string, and each named type is
marked non-extensible. The library is read whole and laid out again, with every size, count and offset
set anew, then read back and compared with widl's. A layout that this step does not know stops the
build, and nothing is written.
"""

import argparse
import os
import struct
import sys
from dataclasses import dataclass

INT = struct.Struct("<i")
SHORT = struct.Struct("<H")

# The header, of which these numbers are read.
HEADER_SIZE = 0x54
MAGIC = (0x5446534D, 0x00010002)  # "MSFT", and the one version of the format
HEADER_FLAGS = 0x14
HEADER_TYPE_COUNT = 0x20
HAS_HELP_DLL = 0x100  # the offset of its name then follows the header

# Then the offset of each type in the type table, and a directory of segments: for each its offset in
# the file (-1 when it is empty), its length, and two numbers that are kept as they are.
SEGMENT_COUNT = 15
SEGMENT_SIZE = 16
TYPE_TABLE, NAME_TABLE, STRING_TABLE = 0, 7, 8

# A type in the type table.
TYPE_SIZE = 0x64
TYPE_KIND = 0x00  # in the low four bits
TYPE_MEMBERS = 0x04  # where its block of members lies in the file
TYPE_HINTS = (0x08, 0x0C)  # two numbers that widl works out from the count of members
TYPE_COUNTS = 0x18  # functions in the low word, variables in the high one
TYPE_FLAGS = 0x30
TYPE_NAME = 0x34
TKIND_ENUM = 0
TYPEFLAG_FNONEXTENSIBLE = 0x80

# A type's block of members, which follow the segments in the order of the types: the length of the
# records, the records, then three arrays: each member's id, the offset of its name, and the offset
# of its record among the records. A type without members has no block, and points where the next
# one begins.
MEMBER_ARRAYS = 3

# A variable's record. Its first number holds its length in the low word: optional fields follow the
# fixed ones, as many as the length makes room for.
RECORD_LENGTH = 0xFFFF
VARIABLE_KIND = 0x0C
VARIABLE_FIXED = 0x14  # then the help context and the help string
VARIABLE_DOCUMENTED = 0x1C
VAR_CONST = 2

# A name: the type that it belongs to, the next name of its hash, its length in the low byte, its text.
NAME_LENGTH = 0x08
NAME_TEXT = 0x0C

# A string: its length in two bytes, its text, and padding to a multiple of four and at least eight bytes.
STRING_PADDING = b"W"
STRING_SHORTEST = 8


class UnknownLayout(Exception):
    """A library laid out in a way that this step does not know."""


def read_int(data, offset):
    if not 0 <= offset <= len(data) - INT.size:
        raise UnknownLayout(f"a number at {offset:#x} lies outside its {len(data):#x} bytes")
    return INT.unpack_from(data, offset)[0]


def write_int(data, offset, value):
    INT.pack_into(data, offset, value)


def aligned(length):
    return (length + 3) & ~3


def string_size(length):
    return max(STRING_SHORTEST, aligned(SHORT.size + length))


def variable_hints(count):
    """The two numbers that widl keeps in a type with `count` variables. They follow from the count
    alone: widl writes the same ones when the records hold optional fields, so lengthening the records
    leaves them right."""
    if count == 0:
        return 0, -1
    return 0x1A << sum(1 for index in (0, 1, 2, 4, 9) if index < count), 0x2C * count


@dataclass
class Block:
    """The members of one type."""

    records: bytes
    ids: list
    names: list
    places: list

    @staticmethod
    def read(data, start, count):
        length = read_int(data, start)
        arrays = start + INT.size + length
        if length < 0:
            raise UnknownLayout(f"the block of members at {start:#x} has a negative length")
        numbers = [read_int(data, arrays + INT.size * i) for i in range(MEMBER_ARRAYS * count)]
        lists = (numbers[i * count : (i + 1) * count] for i in range(MEMBER_ARRAYS))
        return Block(bytes(data[start + INT.size : arrays]), *lists)

    def size(self):
        return INT.size * (1 + MEMBER_ARRAYS * len(self.ids)) + len(self.records)

    def bytes(self):
        arrays = b"".join(INT.pack(number) for number in self.ids + self.names + self.places)
        return INT.pack(len(self.records)) + self.records + arrays

    def records_in_order(self, where):
        """Each member's record, which must lie one after the other in the order of the members."""
        records, place = [], 0
        for start in self.places:
            length = read_int(self.records, start) & RECORD_LENGTH if start == place else 0
            if length < VARIABLE_FIXED:
                raise UnknownLayout(f"{where}: no record of a member at {place:#x}")
            records.append(self.records[place : place + length])
            place += length
        if place != len(self.records):
            raise UnknownLayout(f"{where}: records of {place:#x} bytes in a block of {len(self.records):#x}")
        return records


@dataclass
class Library:
    """A type library as it lies in the file, each part kept as bytes to be laid out again."""

    head: bytes  # the header, the offset of the help DLL's name and the offsets in the type table
    directory: list  # the four numbers of each segment
    segments: dict  # the bytes of each segment that is not empty, in the order of the file
    blocks: list  # for each type its block of members, or None

    @staticmethod
    def read(data):
        if (read_int(data, 0), read_int(data, 4)) != MAGIC:
            raise UnknownLayout("not a type library of the one format known")
        types = read_int(data, HEADER_TYPE_COUNT)
        offsets = HEADER_SIZE + (INT.size if read_int(data, HEADER_FLAGS) & HAS_HELP_DLL else 0)
        if types < 0 or any(read_int(data, offsets + INT.size * i) != TYPE_SIZE * i for i in range(types)):
            raise UnknownLayout("the types do not lie one after the other in the type table")
        start = offsets + INT.size * types
        directory = [[read_int(data, start + SEGMENT_SIZE * i + INT.size * j) for j in range(4)]
                     for i in range(SEGMENT_COUNT)]

        place = start + SEGMENT_SIZE * SEGMENT_COUNT
        segments = {}
        present = (i for i in range(SEGMENT_COUNT) if directory[i][0] != -1)
        for index in sorted(present, key=lambda i: directory[i][0]):
            offset, length = directory[index][:2]
            if offset != place or length <= 0 or offset + length > len(data):
                raise UnknownLayout(f"segment {index} at {offset:#x}, where one was due at {place:#x}")
            segments[index] = bytearray(data[offset : offset + length])
            place += length
        if any(directory[i][1] != 0 for i in range(SEGMENT_COUNT) if i not in segments):
            raise UnknownLayout("an empty segment has a length")
        if len(segments.get(TYPE_TABLE, b"")) != TYPE_SIZE * types:
            raise UnknownLayout("the type table does not hold the types that the header counts")

        library = Library(bytes(data[:start]), directory, segments, [])
        for index in range(types):
            if library.type_field(index, TYPE_MEMBERS) != place:
                raise UnknownLayout(f"the members of type {index} are not where those before them end")
            counts = library.type_field(index, TYPE_COUNTS)
            members = (counts & 0xFFFF) + (counts >> 16 & 0xFFFF)
            block = Block.read(data, place, members) if members else None
            library.blocks.append(block)
            place += block.size() if block else 0
        if place != len(data):
            raise UnknownLayout(f"{len(data) - place} bytes after the last block of members")
        return library

    def bytes(self):
        """Lays the parts out one after the other, and points the directory and the types at them."""
        place = len(self.head) + SEGMENT_SIZE * SEGMENT_COUNT
        for index, segment in self.segments.items():
            self.directory[index][:2] = place, len(segment)
            place += len(segment)
        for index, block in enumerate(self.blocks):
            write_int(self.segments[TYPE_TABLE], TYPE_SIZE * index + TYPE_MEMBERS, place)
            place += block.size() if block else 0
        directory = b"".join(INT.pack(number) for entry in self.directory for number in entry)
        blocks = b"".join(block.bytes() for block in self.blocks if block)
        return self.head + directory + b"".join(self.segments.values()) + blocks

    def type_field(self, index, field):
        return read_int(self.segments[TYPE_TABLE], TYPE_SIZE * index + field)

    def type_record(self, index):
        return self.segments[TYPE_TABLE][TYPE_SIZE * index : TYPE_SIZE * (index + 1)]

    def type_name(self, index):
        return self.name(self.type_field(index, TYPE_NAME))

    def type_label(self, index):
        return self.type_name(index).decode("ascii", "replace")

    def name(self, offset):
        names = self.segments.get(NAME_TABLE, b"")
        length = read_int(names, offset + NAME_LENGTH) & 0xFF
        if offset + NAME_TEXT + length > len(names):
            raise UnknownLayout(f"the name at {offset:#x} runs past its table")
        return bytes(names[offset + NAME_TEXT : offset + NAME_TEXT + length])

    def strings(self):
        """The offset of each string, in the order of the table, which they must fill."""
        table = self.segments.get(STRING_TABLE, b"")
        found, place = {}, 0
        while place + SHORT.size <= len(table):
            length = SHORT.unpack_from(table, place)[0]
            found.setdefault(bytes(table[place + SHORT.size : place + SHORT.size + length]), place)
            place += string_size(length)
        if place != len(table):
            raise UnknownLayout("the string table ends inside a string")
        return found

    def string(self, offset):
        table = self.segments.get(STRING_TABLE, b"")
        if not 0 <= offset <= len(table) - SHORT.size:
            return None
        length = SHORT.unpack_from(table, offset)[0]
        return bytes(table[offset + SHORT.size : offset + SHORT.size + length])

    def add_string(self, text, strings):
        """The offset of a string, which is added unless the table holds it already."""
        if text not in strings:
            if STRING_TABLE not in self.segments:
                raise UnknownLayout("a library without a string table")
            table = self.segments[STRING_TABLE]
            strings[text] = len(table)
            entry = SHORT.pack(len(text)) + text
            table += entry + STRING_PADDING * (string_size(len(text)) - len(entry))
        return strings[text]

    def enumerations(self):
        return [i for i in range(len(self.blocks)) if self.type_field(i, TYPE_KIND) & 0xF == TKIND_ENUM]


def document_constants(library, index, strings):
    """Gives each constant of an enumeration its own name as its help string."""
    where = library.type_label(index)
    block, counts = library.blocks[index], library.type_field(index, TYPE_COUNTS)
    if not block or counts & 0xFFFF:
        raise UnknownLayout(f"{where}: an enumeration with functions, or with no constants")
    if tuple(library.type_field(index, field) for field in TYPE_HINTS) != variable_hints(counts >> 16):
        raise UnknownLayout(f"{where}: hints that do not follow from its count of constants")
    records = []
    for record, name in zip(block.records_in_order(where), block.names):
        if len(record) != VARIABLE_FIXED or SHORT.unpack_from(record, VARIABLE_KIND)[0] != VAR_CONST:
            raise UnknownLayout(f"{where}: a constant's record of {len(record)} bytes, or not a constant")
        record = bytearray(record)
        write_int(record, 0, read_int(record, 0) & ~RECORD_LENGTH | VARIABLE_DOCUMENTED)
        records.append(record + INT.pack(0) + INT.pack(library.add_string(library.name(name), strings)))
    block.places = [VARIABLE_DOCUMENTED * i for i in range(len(records))]
    block.records = b"".join(records)


def complete(data, nonextensible):
    library = Library.read(data)
    strings = library.strings()
    for index in library.enumerations():
        document_constants(library, index, strings)
    types = {library.type_name(i): i for i in range(len(library.blocks))}
    for name in nonextensible:
        if name not in types:
            raise UnknownLayout(f"no type is named {name.decode('ascii')}")
        flags = TYPE_SIZE * types[name] + TYPE_FLAGS
        table = library.segments[TYPE_TABLE]
        write_int(table, flags, read_int(table, flags) | TYPEFLAG_FNONEXTENSIBLE)
    return library.bytes()


def check(widl, built, nonextensible):
    """Reads the written library back and compares it with widl's, part by part: only the constants'
    records, the string table's end, the types' flags and where their members lie may differ."""
    before, after = Library.read(widl), Library.read(built)
    if (before.head, list(before.segments)) != (after.head, list(after.segments)):
        raise UnknownLayout("the header or the segments changed")
    for index, segment in before.segments.items():
        if index not in (TYPE_TABLE, STRING_TABLE) and after.segments[index] != segment:
            raise UnknownLayout(f"segment {index} changed")
    strings = before.segments.get(STRING_TABLE, b"")
    if after.segments.get(STRING_TABLE, b"")[: len(strings)] != strings:
        raise UnknownLayout("a string changed")
    after.strings()

    enumerations = before.enumerations()
    for index in range(len(before.blocks)):
        expected, found = bytearray(before.type_record(index)), bytearray(after.type_record(index))
        for record in expected, found:
            write_int(record, TYPE_MEMBERS, 0)
        if before.type_name(index) in nonextensible:
            write_int(expected, TYPE_FLAGS, read_int(expected, TYPE_FLAGS) | TYPEFLAG_FNONEXTENSIBLE)
        if found != expected:
            raise UnknownLayout(f"type {index} changed")
        old, new = before.blocks[index], after.blocks[index]
        if index not in enumerations:
            if old != new:
                raise UnknownLayout(f"the members of type {index} changed")
            continue
        if (old.ids, old.names) != (new.ids, new.names):
            raise UnknownLayout(f"the constants of type {index} changed")
        where = before.type_label(index)
        for was, record, name in zip(old.records_in_order(where), new.records_in_order(where), new.names):
            if (
                len(record) != VARIABLE_DOCUMENTED
                or read_int(record, 0) >> 16 != read_int(was, 0) >> 16
                or record[INT.size : VARIABLE_FIXED] != was[INT.size : VARIABLE_FIXED]
                or read_int(record, VARIABLE_FIXED) != 0
                or after.string(read_int(record, VARIABLE_FIXED + INT.size)) != after.name(name)
            ):
                raise UnknownLayout(f"{where}: a constant's record came out wrong")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("widl_library")
    parser.add_argument("library")
    parser.add_argument("--nonextensible", action="append", default=[], metavar="TYPE")
    arguments = parser.parse_args()
    nonextensible = [name.encode("ascii") for name in arguments.nonextensible]

    with open(arguments.widl_library, "rb") as file:
        widl = file.read()
    try:
        built = complete(widl, nonextensible)
        check(widl, built, nonextensible)
    except UnknownLayout as fault:
        sys.exit(f"{arguments.widl_library}: {fault}; nothing written")

    partial = arguments.library + ".part"
    with open(partial, "wb") as file:
        file.write(built)
    os.replace(partial, arguments.library)


if __name__ == "__main__":
    main()
