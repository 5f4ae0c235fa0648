#pragma once

#include "controls/opaque_label.h"

namespace controls {

// The sentence of a score line. It appears only when a check is complete, and a screen reader
// announces it as soon as it appears (its accessible role is a notification), saying its
// accessible name: the sentence with both results in it and that the check button is now
// disabled (showScore() sets it).
class ScoreSentence : public OpaqueLabel
{
    Q_OBJECT

public:
    using OpaqueLabel::OpaqueLabel;
};

} // namespace controls
