# Read by Orca at start from its preferences folder (program_over_atspi.sh --orca). Every
# utterance also goes, one line each as it is said, to the file named by ORCA_SPEECH_LOG: Orca's own
# debug file is written in blocks, long after the speech it records.
import logging
import os

_handler = logging.FileHandler(os.environ["ORCA_SPEECH_LOG"], encoding="utf-8")
_handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(_handler)
