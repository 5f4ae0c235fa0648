#pragma once

#include <QDialog>
#include <QMargins>

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {

// A small fixed-size dialog asking for one line of text. Its measures follow from its font:
// X is the average width of the 52 Latin letters, Y the text height, and every position and size
// is a multiple of X / 4 or Y / 8.
class NamePrompt : public QDialog
{
    Q_OBJECT

public:
    NamePrompt(const QString &caption, const QString &prompt, const QString &defaultText,
               QWidget *parent = nullptr);

    // The edited text (unchanged, possibly empty) after OK; the default text after Cancel, Esc or
    // the close box.
    QString chosenText() const;

    // Runs the dialog modally and returns its chosen text.
    static QString ask(const QString &caption, const QString &prompt, const QString &defaultText);

    static constexpr int maxLength = 255;

protected:
    void showEvent(QShowEvent *event) override;
    // Centres the window again when the window manager frames it otherwise than it said it would,
    // or without saying (kwin_x11 does not answer the question before mapping).
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void arrange();
    // Centres the whole window, its frame of `frame` included, on the primary screen.
    void centreOnPrimaryScreen(const QMargins &frame);

    QString m_defaultText;
    QLabel *m_prompt;
    QLineEdit *m_edit;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QMargins m_centredFrame; // the frame the window was last centred with
};

} // namespace forms
