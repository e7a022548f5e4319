#pragma once

#include "chess/Evaluation.h"
#include "ui/Symbols.h"

/// How a grade looks, wherever it is shown. Its name is `label(grade)`.
struct GradeLook
{
    const char *mark; ///< follows the move; empty for a good move
    Symbol symbol;
    Colour colour;
};

constexpr GradeLook lookOf(MoveGrade grade)
{
    switch (grade) {
    case MoveGrade::best:
        return {"!", Symbol::starFilled, Colour::teal};
    case MoveGrade::good:
        return {"", Symbol::checkCircleFilled, Colour::green};
    case MoveGrade::inaccuracy:
        return {"?!", Symbol::exclamationCircleFilled, Colour::yellow};
    case MoveGrade::mistake:
        return {"?", Symbol::crossCircleFilled, Colour::orange};
    case MoveGrade::blunder:
        return {"??", Symbol::exclamationOctagonFilled, Colour::red};
    }
    Q_UNREACHABLE();
}
