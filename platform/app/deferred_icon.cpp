/*
 * Wraps a style's standard icon in an icon engine that keeps the style, which icon is wanted and
 * the layout direction, and asks the style for the picture at the first call that needs it.
 * Painting, size and pixmap calls go through Made(), which fills made_ and from then on hands out
 * the same icon.
 */
#include "platform/app/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace platform {
namespace {

class DeferredIconEngine : public QIconEngine {
  public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which,
                       Qt::LayoutDirection direction)
        : style_(const_cast<QStyle*>(style)), which_(which), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The size comes in device pixels, while QIcon::pixmap takes logical ones and applies the
        // scale itself: 32x32 at scale 2 is asked for as 16x16.
        return Made().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }
    // The standard icons are never empty: answering so reads nothing.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // A copy made after the first load shares the loaded icon; one made before it loads its own.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& Made() {
        if (made_.isNull() && style_) {
            QStyleOption option;
            option.direction = direction_;
            made_ = style_->standardIcon(which_, &option, nullptr);
        }
        return made_;
    }

    // Turns null when the style is destroyed; Made() then returns the icon it already has, or an
    // empty one.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    QIcon made_;
};

} // namespace

QIcon DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which,
                           Qt::LayoutDirection direction) {
    return QIcon(new DeferredIconEngine(style, which, direction));
}

} // namespace platform
