#pragma once

#include "platform/engine/Component.h"

// Components that fit an object or a camera to the shape of the screen.

/// Scales its item so that a layout made for one size fills the room between the item's anchors.
class ScaleHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Switches the helper off altogether.
    Q_PROPERTY(bool runOnlyOnce MEMBER runOnlyOnce)
    Q_PROPERTY(double horizontalResolution MEMBER horizontalResolution)
    Q_PROPERTY(double verticalResolution MEMBER verticalResolution)

public:
    void Process();

protected:
    void Update() override;

private:
    bool runOnlyOnce = false;
    double horizontalResolution = 443;
    double verticalResolution = 623;
    int h = 0;
    int w = 0;
};

/// Keeps the same width of the scene in an orthographic camera's view, whatever the screen's shape.
class CameraScaleHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Without one, the first camera of the scene.
    Q_PROPERTY(QObject* mainCamera MEMBER mainCamera)

protected:
    void Start() override;
    void Update() override;

private:
    QObject* mainCamera = nullptr;
    double horizontalResolution = 1080;
    double scale = 225;
    Ref<QObject> cam;
};

/// Shrinks its item as the screen grows narrower.
class ObjectScaleHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(bool runOnlyOnce MEMBER runOnlyOnce)

public:
    void Process();

protected:
    void Start() override;
    void Update() override;

private:
    double horizontalResolution = 1080;
    double scale = 1900;
    bool runOnlyOnce = false;
};

/// The same for a scroll list.
class ScrollScaleHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(bool isCustomGame MEMBER isCustomGame)

public:
    void Prepare();
    void Process();

protected:
    void Update() override;

private:
    double horizontalResolution = 1080;
    double scale = 2000;
    bool isCustomGame = false;
};

/// Places its 3D node a number of pixels from the lower edge of the camera's view.
class AnchorMultiResolution : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* mainCamera MEMBER mainCamera)
    Q_PROPERTY(double pixelInsetY MEMBER pixelInsetY)
    Q_PROPERTY(double yTransform MEMBER yTransform)

public:
    void setAnchor();

protected:
    void Start() override { setAnchor(); }

private:
    QObject* mainCamera = nullptr;
    double orthoSize = 1;
    double pixelInsetY = 0;
    double yTransform = 0;
};
