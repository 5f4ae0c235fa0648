#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

namespace controls {

// A picture drawn at the top-left of its box, scaled to fit with its proportions kept. The rest of
// the box is left unpainted, so the window's background (and whatever lies under the box, such as
// the menu's title beside its emblem) shows through.
//
// The box names the file of its picture (usually a resource) instead of holding it decoded: it
// reads the stored size from the file's header when first asked, decodes the picture when first
// painted, and keeps only the copy at the size it is drawn. Kept whole, the program's pictures
// would hold some 3 MB for drawn copies of a tenth of that.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &source);
    // The size the picture is stored at; empty when the box has none or its file cannot be read.
    QSize storedSize() const;
    // The rectangle the picture occupies, in the box's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    mutable std::optional<QSize> m_storedSize;
    QPixmap m_drawn;
};

} // namespace controls
