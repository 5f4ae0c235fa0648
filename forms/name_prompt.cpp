#include "forms/name_prompt.h"

#include "desktop/drawn_title_buttons.h"
#include "desktop/frame_extents.h"
#include "desktop/frame_hints.h"
#include "forms/design_fonts.h"
#include "forms/mul_div.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace forms {

namespace {
constexpr int dialogFontPixels = 11;
} // namespace

NamePrompt::NamePrompt(const QString &caption, const QString &prompt, const QString &defaultText,
                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | desktop::fixedFrameFlags(desktop::TitleButtons::CloseOnly)),
      m_defaultText(defaultText), m_prompt(new QLabel(prompt, this)), m_edit(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("NamePrompt"));
    setWindowTitle(caption);
    setFont(designFont(dialogFontPixels, this));

    m_prompt->setWordWrap(true);
    // The prompt labels the box, for a screen reader as well.
    m_prompt->setBuddy(m_edit);
    m_edit->setMaxLength(maxLength);
    m_edit->setText(defaultText);
    m_edit->selectAll();
    m_ok->setDefault(true);
    // Enter means OK wherever the focus is: a focused Cancel must not take the default over.
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    arrange();
    m_edit->setFocus();
    desktop::disarmDrawnTitleButtons(*this);
    // A screen resized while the prompt shows (a projector plugged in) has it centred anew.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        connect(screen, &QScreen::geometryChanged, this, [this] {
            if (isVisible())
                centreOnPrimaryScreen(m_centredFrame);
        });
    }
}

void NamePrompt::arrange()
{
    const QFontMetrics metrics(font());
    const int x = metrics.horizontalAdvance(
                      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                  52;
    const int y = metrics.height();
    // The few fixed gaps grow with the text, like the layout of every window.
    const double scale = layoutScale(dialogFontPixels, this);
    const auto gap = [scale](int pixels) { return scaled(pixels, scale); };

    const int left = mulDiv(8, x, 4);
    const int textWidth = mulDiv(164, x, 4);
    m_prompt->setGeometry(left, mulDiv(8, y, 8), textWidth, m_prompt->heightForWidth(textWidth));
    m_edit->setGeometry(left, m_prompt->geometry().bottom() + 1 + gap(5), textWidth,
                        m_edit->sizeHint().height());

    const int buttonTop = m_edit->geometry().bottom() + 1 + gap(15);
    const QSize buttonSize(mulDiv(50, x, 4), mulDiv(14, y, 8));
    m_ok->setGeometry(QRect(QPoint(mulDiv(38, x, 4), buttonTop), buttonSize));
    m_cancel->setGeometry(QRect(QPoint(mulDiv(92, x, 4), buttonTop), buttonSize));

    setFixedSize(mulDiv(180, x, 4), buttonTop + buttonSize.height() + gap(13));
}

void NamePrompt::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The name box has the focus as the prompt opens, whenever the window system activates it: in
    // the browser the prompt came up with OK focused, and a name typed before a first click went
    // nowhere.
    m_edit->setFocus();
    desktop::askForFixedFrame(*this, desktop::TitleButtons::CloseOnly);
    // Not shown yet, the window has no frame: the manager's answer tells how large it will be. A
    // late answer centres it anew when it comes (nativeEvent()).
    centreOnPrimaryScreen(desktop::expectedFrameMargins(*windowHandle()).value_or(QMargins()));
}

bool NamePrompt::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (eventType == "xcb_generic_event_t" && windowHandle()) {
        const std::optional<QMargins> frame =
            desktop::reportedFrameMargins(*windowHandle(), message);
        // After the event: Qt is still handling it. A move of the learner's own keeps the frame.
        if (frame && *frame != m_centredFrame)
            QMetaObject::invokeMethod(
                this, [this, margins = *frame] { centreOnPrimaryScreen(margins); },
                Qt::QueuedConnection);
    }
    return QDialog::nativeEvent(eventType, message, result);
}

void NamePrompt::centreOnPrimaryScreen(const QMargins &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_centredFrame = frame;
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(screen->geometry().center());
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

QString NamePrompt::chosenText() const
{
    return result() == QDialog::Accepted ? m_edit->text() : m_defaultText;
}

QString NamePrompt::ask(const QString &caption, const QString &prompt, const QString &defaultText)
{
    NamePrompt dialog(caption, prompt, defaultText);
    dialog.exec();
    return dialog.chosenText();
}

} // namespace forms
