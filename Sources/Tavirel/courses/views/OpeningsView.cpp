#include "courses/views/OpeningsView.h"

#include "board/Prefs.h"
#include "courses/CourseController.h"
#include "courses/CourseLibrary.h"
#include "courses/views/CourseOverview.h"
#include "courses/views/CourseScreen.h"
#include "platform/Tr.h"

#include <QHideEvent>

namespace {

constexpr auto openCourseKey = "openCourse";

} // namespace

OpeningsScreen::OpeningsScreen(const CourseContext &context) : Page(Tr::tr("Eröffnungen")), m_context(context)
{
    setContent(m_slot);
    rebuild();
}

void OpeningsScreen::hideEvent(QHideEvent *event)
{
    // A spontaneous event is the window being minimised, and a unit goes on through that.
    if (!event->spontaneous())
        m_context.trainer.stop();
}

void OpeningsScreen::open(const QString &courseID)
{
    m_context.trainer.stop();
    m_context.prefs.set(openCourseKey, courseID);
    rebuild();
}

void OpeningsScreen::rebuild()
{
    const Course *course = CourseLibrary::course(m_context.prefs.text(openCourseKey).value_or(QString()));
    clearLayout(m_slot);
    m_slot->addWidget(course ? courseScreen(*course) : overview());
}

QWidget *OpeningsScreen::overview()
{
    setTitle(Tr::tr("Eröffnungen"));
    return new CourseOverview(m_context, CourseLibrary::all(), [this](const Course &course) { open(course.id); });
}

QWidget *OpeningsScreen::courseScreen(const Course &course)
{
    auto *screen = new CourseScreen(m_context, course);
    const auto showTitle = [this, name = course.title.text()](CourseStage stage) { setTitle(name, title(stage)); };
    showTitle(screen->stage());
    connect(screen, &CourseScreen::stageChanged, this, showTitle);
    connect(screen, &CourseScreen::closeRequested, this, [this] { open(""); });
    return screen;
}
