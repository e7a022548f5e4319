#pragma once

#include "board/BoardManager.h"
#include "courses/CourseController.h"
#include "ui/BoardViews.h"
#include "ui/Label.h"

/// The board of a course screen, with a caption: the physical board while one is connected, otherwise a drawn one
/// that follows the unit. A key position that has been reached gets its marks and arrows.
class CourseBoard : public QWidget
{
public:
    CourseBoard(const CourseController &trainer, BoardManager &board);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *) override { arrange(); }

private:
    void refresh();
    void arrange();
    void paintKeyPosition(QPainter &painter, const BoardGeometry &squares) const;

    const CourseController &m_trainer;
    const BoardManager &m_board;
    ChessBoardView *m_live;
    StaticBoardView *m_drawn = new StaticBoardView;
    Label *m_caption = paragraph({}, Text::callout, Colour::secondary);
};
