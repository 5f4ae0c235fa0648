// Includes the one header that tests/layering names for this probe, and nothing else.
#include PROBE_HEADER
