#pragma once

#include "ui/Card.h"

class LichessController;

/// Accompanies a course game: which course it is, and whether the game still follows it. Hidden in any other game.
class CourseGameCard : public Notice
{
public:
    explicit CourseGameCard(const LichessController &session);
};
