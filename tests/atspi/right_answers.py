"""Both parts' right answers as tests/support/print_right_answers.cpp writes them, into the file
that RIGHT_ANSWERS names (program_over_atspi.sh has it written): each answer's name to its values,
as texts."""
import os


def _read(path):
    with open(path, encoding="ascii") as lines:
        return {name: values for name, *values in (line.split() for line in lines)}


RIGHT = _read(os.environ["RIGHT_ANSWERS"])
HEAT = RIGHT["part_b_heat"][0]
VOLTAGE = RIGHT["part_b_voltage"][0]
# «Да» is the right choice of part B's question 3, or else «Нет».
YES = RIGHT["part_b_yes"] == ["1"]
