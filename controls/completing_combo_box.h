#pragma once

#include <QComboBox>

namespace controls {

// An editable drop-down list that completes what the learner types: typing the beginning of an
// item fills in the rest (selected, so that typing on replaces it) and chooses that item at once,
// exactly as if it had been picked from the list. Text that begins no item is left as typed,
// with no item chosen (currentIndex -1), and is never added to the list.
class CompletingComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    explicit CompletingComboBox(QWidget *parent = nullptr);

    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onTextEdited(const QString &text);
    int findItemStartingWith(const QString &text) const;
    void keepTextWithoutItem(const QString &text);

    int m_itemHeight = 0;
    bool m_completing = true;
};

} // namespace controls
