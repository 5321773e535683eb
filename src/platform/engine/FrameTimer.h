#pragma once

#include <QElapsedTimer>
#include <QTimer>

class FrameLoop;

/// Steps the frame loop in real time, and sleeps while the application is paused.
class FrameTimer : public QObject
{
public:
    explicit FrameTimer(FrameLoop& loop);

private:
    void SetRunning(bool running);
    void CatchUp();

    FrameLoop& _loop;
    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _framesDone = 0;
};
