#pragma once

#include "platform/engine/Component.h"

// Components that fit an object or a camera to the shape of the window. The window's room W by H is the device's, in
// density-independent pixels; only its shape and the ratios of these sizes matter.

/// Scales its item uniformly so that a layout made for horizontalResolution by verticalResolution fills the room
/// between the item's anchors: by the width in a room much higher than wide, else by the height.
class ScaleHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Switches the helper off altogether.
    Q_PROPERTY(bool runOnlyOnce MEMBER runOnlyOnce)
    Q_PROPERTY(double horizontalResolution MEMBER horizontalResolution)
    Q_PROPERTY(double verticalResolution MEMBER verticalResolution)

public:
    using Component::Component;

    /// Scales the item for the room last measured: its size and its anchors' margins.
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

/// Keeps the same width of the scene in an orthographic camera's view, whatever the shape of the window.
class CameraScaleHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// Without one, the scene's first camera.
    Q_PROPERTY(QObject* mainCamera MEMBER mainCamera)

public:
    using Component::Component;

    /// Half the height that the camera takes in, in the scene's units.
    double OrthographicSize() const;

protected:
    void Start() override;
    void Update() override;

private:
    QObject* mainCamera = nullptr;
    double horizontalResolution = 1080;
    double scale = 225;
    Ref<QObject> cam;
};

/// Scales its item by the shape of the window: smaller as the window grows higher than wide.
class ObjectScaleHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scale MEMBER scale)
    Q_PROPERTY(bool runOnlyOnce MEMBER runOnlyOnce)

public:
    using Component::Component;

    void Process();

protected:
    void Start() override;
    void Update() override;

private:
    double horizontalResolution = 1080;
    double scale = 1900;
    bool runOnlyOnce = false;
};

/// The same for a scroll list, with its own measures for a phone, a tablet and the custom-game list.
class ScrollScaleHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scale MEMBER scale)
    /// Read by nothing: the helper follows the window every frame.
    Q_PROPERTY(bool runOnlyOnce MEMBER runOnlyOnce)
    /// On a tablet, the custom-game list keeps its size.
    Q_PROPERTY(bool isCustomGame MEMBER isCustomGame)

public:
    using Component::Component;

    /// Chooses the measures for this kind of device.
    void Prepare();
    void Process();

protected:
    void Update() override;

private:
    double horizontalResolution = 1080;
    double scale = 2000;
    bool runOnlyOnce = false;
    bool isCustomGame = false;
};

/// Places its 3D node a number of pixels above the lower edge of the camera's view, at its first frame.
class AnchorMultiResolution : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// The node whose height the placing starts from; without one, the scene's first camera.
    Q_PROPERTY(QObject* mainCamera MEMBER mainCamera)
    Q_PROPERTY(double pixelInsetX MEMBER pixelInsetX)
    Q_PROPERTY(double pixelInsetY MEMBER pixelInsetY)
    Q_PROPERTY(double xTransform MEMBER xTransform)
    Q_PROPERTY(double yTransform MEMBER yTransform)
    /// Read by nothing: the node is placed once.
    Q_PROPERTY(bool viewOnUpdate MEMBER viewOnUpdate)

public:
    using Component::Component;

    void setAnchor();

protected:
    void Start() override { setAnchor(); }

private:
    double screenY = 0;
    double screenX = 0;
    double orthoSize = 1;
    QObject* mainCamera = nullptr;
    bool viewOnUpdate = true;
    double pixelInsetX = 0;
    double pixelInsetY = 0;
    double privInsetX = 0;
    double privInsetY = 0;
    double pixelFactor = 1;
    double xTransform = 0;
    double yTransform = 0;
};
