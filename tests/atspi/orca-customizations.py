# Read by Orca at start from its preferences folder (program_over_atspi.sh --orca). Every
# utterance also goes, one line each as it is said, to the file named by ORCA_SPEECH_LOG: Orca's own
# debug file is written in blocks, long after the speech it records. Each string Orca says passes
# through orca.speech._speak (Orca 43 and 48 alike), which with no speech server to talk to (Orca 48
# where speech-dispatcher finds no sound device) only writes it to that debug file.
import os

from orca import speech

_log = open(os.environ["ORCA_SPEECH_LOG"], "a", encoding="utf-8", buffering=1)
_speak = speech._speak


def _speak_and_log(text, acss, interrupt):
    # One line each: Orca 48 says a memo's line with the line break that ends it.
    _log.write("SPEECH OUTPUT: '%s'\n" % text.replace("\n", " "))
    _speak(text, acss, interrupt)


speech._speak = _speak_and_log
