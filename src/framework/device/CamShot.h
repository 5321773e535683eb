#pragma once

#include "platform/engine/Component.h"

#include <QColor>
#include <QImage>

/// Takes pictures of the 2D item that carries it: the capture rig, which a scene keeps hidden. The rig is laid out
/// afresh at the picture's size, and must load its images synchronously.
class CamShot : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor back MEMBER back)

public:
    /// The rig of the current scene, or null when it has none.
    static CamShot* instance() { return TryResolve<CamShot>(); }

    /// The picture has the proportions of `width` and `height`, and `maxSize` pixels on its longer side.
    QByteArray MakePngFromOurVirtualThingy(int width, int height, int maxSize, bool antialiasing);
    /// The same picture, opaque and not encoded.
    QImage MakeTexFromOurVirtualThingy(int width, int height, int maxSize);

    /// What shows where the rig draws nothing.
    QColor back = Qt::black;

protected:
    void Awake() override;
    /// Brings the rig up to date, before each picture.
    virtual void PrepareRig() {}

private:
    QImage Capture(QSize size, bool antialiasing);
};
