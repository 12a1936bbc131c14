// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#include "support/RecordingPaintDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include <climits>

namespace fretloom::test {

// Turns what QPainter draws into entries in the owning device's public lists, so that a test can
// check the painting without comparing pixels. The device makes one engine for itself and hands it
// out through paintEngine(); QPainter then calls the engine's draw functions, which read
// transform, brush, pen and clip from the painter at that moment. Recorded positions are mapped
// through the transform into device coordinates. Nothing here clears the lists, so a second
// painting on the same device adds to the first.
class RecordingPaintDevice::Engine final : public QPaintEngine {
  public:
    // AllFeatures keeps QPainter from emulating transforms itself, so shapes arrive untransformed
    // and are mapped just once, here.
    explicit Engine(RecordingPaintDevice& device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            m_device.fills.append(
                {painter()->transform().mapRect(rects[i]), painter()->brush().color()});
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            // QRectF keeps the integer rectangle's width and height, so both overloads record
            // alike.
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        // The pixels keep the size of the source: a 10 by 10 source drawn onto 20 by 20 is stored
        // as 10 by 10.
        m_device.pictures.append({painter()->transform().mapRect(target),
                                  pixmap.copy(source.toRect()).toImage(), clip()});
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        m_device.texts.append({item.text(), item.font(), painter()->transform().map(at),
                               painter()->pen().color(), clip()});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++m_device.otherShapes; }
    void drawPath(const QPainterPath&) override { ++m_device.otherShapes; }
    void drawLines(const QLineF*, int) override { ++m_device.otherShapes; }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        m_device.pictures.append(
            {painter()->transform().mapRect(target), image.copy(source.toRect()), clip()});
    }

  private:
    // The painter gives its clip in logical coordinates, hence the mapping; a clip that is not a
    // rectangle is recorded as its bounds.
    QRectF clip() const {
        return painter()->hasClipping()
                   ? painter()->transform().mapRect(painter()->clipBoundingRect())
                   : QRectF();
    }

    RecordingPaintDevice& m_device;
};

RecordingPaintDevice::RecordingPaintDevice(QSize size)
    : m_size(size), m_engine(std::make_unique<Engine>(*this)) {}

// Defined here because unique_ptr can delete Engine only where that class is complete.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const {
    return m_engine.get();
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmWidthMM:
        // Millimetres at the 96 dpi reported above, as 25.4 / 96 in whole numbers: 960 pixels give
        // 254 mm, and 100 give 26, rounded down.
        return m_size.width() * 254 / 960;
    case PdmHeightMM:
        return m_size.height() * 254 / 960;
    default:
        // Metrics that newer Qt adds (the ratio as a fraction) follow from the above.
        return QPaintDevice::metric(metric);
    }
}

} // namespace fretloom::test
