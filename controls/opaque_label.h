#pragma once

#include <QLabel>

namespace controls {

// A one-line label that fills its rectangle with its background colour (the window's unless its
// palette says otherwise) and keeps its size fitted to its text, top-left corner fixed.
class OpaqueLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit OpaqueLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText so that every new text, the designed one included, resizes the label.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace controls
