#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

namespace controls {

class RadioButton;

// A framed box without a title whose items are radio buttons stacked in one column, spread evenly
// over the box's height below the frame's title line. itemIndex is the checked item, -1 for none.
// The box is filled with its window's background, inside its etched frame and above it, and so
// covers whatever lies under it.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList &items);

    int itemIndex() const;
    void setItemIndex(int index);

    RadioButton *button(int index) const;

Q_SIGNALS:
    void itemIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Draws the frame alone: the style's group box frame tints the whole box.
    void paintEvent(QPaintEvent *event) override;

private:
    void arrangeButtons();

    std::vector<RadioButton *> m_buttons;
};

} // namespace controls
