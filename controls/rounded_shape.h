#pragma once

#include <QWidget>

namespace controls {

// A rounded rectangle in the system application-workspace colour with a 1-pixel black outline.
class RoundedShape : public QWidget
{
    Q_OBJECT

public:
    explicit RoundedShape(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace controls
