#pragma once

#include <QWidget>

#include <memory>

class FrameSlot;

// Shows a video's newest picture, painted by QPainter: pictures arrive
// scaled to this widget's box (see box()), and one of another size (while
// the box changes) is drawn fitted into it. Black where there is no picture.
// Every mouse press is reported as pressed(button), a double click as
// doubleClicked() alone.
class VideoPicture : public QWidget {
    Q_OBJECT
public:
    explicit VideoPicture(std::shared_ptr<FrameSlot> frames, QWidget* parent = nullptr);
    ~VideoPicture() override;

    // The size pictures should have, in device pixels.
    QSize box() const;

signals:
    void boxChanged(QSize box);
    void pressed(int button);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<FrameSlot> m_frames;
};
