#include "platform/OutsideText.h"
#include "support/Testing.h"
#include "ui/Button.h"
#include "ui/Choice.h"
#include "ui/FirstFrame.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Painting.h"
#include "ui/Toggle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextDocument>

namespace {

int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += int(qAlpha(image.pixel(x, y)) > 127);
    }
    return count;
}

double luminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &ink, const QColor &background)
{
    const double one = luminance(ink);
    const double other = luminance(background);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// A translucent colour as it looks on an opaque one.
QColor over(const QColor &top, const QColor &below)
{
    return mixed(below, QColor(top.rgb()), top.alphaF());
}

struct BoundControlsTest : testing::Test
{
    Observable owner;
    int writes = 0;
    Property<bool> flag{&owner, true, [this](bool) { ++writes; }};
    Property<int> number{&owner, 20, [this](int) { ++writes; }};
    const Options<int> options{{10, "zehn"}, {20, "zwanzig"}, {30, "dreißig"}};
};

} // namespace

TEST(Theme, TakesOnlyLightOrDarkFromAPaletteThatIsSet)
{
    Theme::apply();
    EXPECT_FALSE(Theme::isDark());

    QApplication::setPalette(QPalette(QColor(60, 0, 0)));
    EXPECT_TRUE(waitUntil([] { return QApplication::palette().color(QPalette::Window) == colour(Colour::window); }));
    EXPECT_TRUE(Theme::isDark());
    EXPECT_GT(colour(Colour::primary).lightness(), 200);

    Theme::setAppearance(Theme::Appearance::system);
    EXPECT_FALSE(Theme::isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), colour(Colour::window));
}

TEST(Theme, EveryTextColourCanBeReadOnEveryBackgroundInBothLooks)
{
    Theme::apply();
    for (const Theme::Appearance look : {Theme::Appearance::light, Theme::Appearance::dark}) {
        Theme::setAppearance(look);
        const QColor window = colour(Colour::window);
        const QColor pageCorner = mixed(window, colour(Colour::accent), 0.07F);
        const std::pair<const char *, QColor> backgrounds[] = {
            {"window", window},
            {"sidebar", colour(Colour::sidebar)},
            {"popover", colour(Colour::popover)},
            {"card", over(colour(Colour::card), window)},
            {"card at the page's corner", over(colour(Colour::card), pageCorner)},
        };
        for (const Colour ink : {Colour::primary, Colour::secondary, Colour::blue, Colour::green, Colour::yellow,
                                 Colour::orange, Colour::red, Colour::teal, Colour::purple, Colour::grey}) {
            for (const auto &[name, background] : backgrounds) {
                EXPECT_GE(contrast(colour(ink), background), 4.5)
                    << "colour " << int(ink) << " on " << name << (Theme::isDark() ? ", dark" : ", light");
            }
        }
        // Badges such as "am Zug" and the outcome of a game stand on a tint of their own ink.
        for (const Colour ink : {Colour::green, Colour::orange, Colour::red, Colour::grey}) {
            const QColor badge = over(colour(ink, 0.18), over(colour(Colour::card), pageCorner));
            EXPECT_GE(contrast(colour(ink), badge), 4.5) << "badge " << int(ink) << (Theme::isDark() ? ", dark" : "");
        }
        const QColor field = over(colour(Colour::field), over(colour(Colour::card), window));
        EXPECT_GE(contrast(QApplication::palette().color(QPalette::PlaceholderText), field), 4.5);
        // Buttons, the chosen section and the highlighted menu entry
        EXPECT_GE(contrast(Qt::white, colour(Colour::accent)), 4.5) << Theme::isDark();
        EXPECT_EQ(QApplication::palette().color(QPalette::Link), colour(Colour::blue));
    }
    Theme::setAppearance(Theme::Appearance::system);
}

TEST(Symbols, EveryOneHasADrawing)
{
    for (int symbol = 0; symbol <= int(Symbol::warningFilled); ++symbol) {
        const int inked = inkedPixels(symbolIcon(Symbol(symbol)).pixmap(32).toImage());
        EXPECT_THAT(inked, testing::AllOf(testing::Gt(20), testing::Lt(1000))) << symbol;
    }
}

TEST(Label, AVeryLongTextCannotForceItsWidth)
{
    const QString word(2000, u'W');
    EXPECT_LT(Label(word).minimumSizeHint().width(), 40);

    const std::unique_ptr<Label> wrapping(paragraph(word));
    EXPECT_LT(wrapping->minimumSizeHint().width(), 40);
    EXPECT_GT(wrapping->heightForWidth(300), 50 * Text::callout.lineHeight());
}

TEST(Label, ShowsAsMuchOfAnOutsideTextAsItsLinesCanHold)
{
    const QString name = "Otto" + QString(1 << 20, u'W') + QChar(0);
    Label line;
    line.setOutsideText(name);
    EXPECT_EQ(line.text(), OutsideText::shown(name));

    const std::unique_ptr<Label> wrapping(paragraph());
    wrapping->setOutsideText(name);
    EXPECT_EQ(wrapping->text(), OutsideText::shown(name, OutsideText::paragraphLength));

    for (const QString &shown : {line.text(), wrapping->text()})
        EXPECT_TRUE(shown.startsWith("OttoW") && shown.endsWith(u'…') && !shown.contains(QChar(0)));
}

TEST(Label, ANameInASentenceIsOneLineOfItsWidth)
{
    const QFontMetrics metrics(Text::body.font());
    const QString name = elidedName("Otto\n\tvon " + QString(1 << 20, u'W'), metrics, 180);
    EXPECT_TRUE(name.startsWith("Otto von W") && name.endsWith(u'…')) << qPrintable(name);
    EXPECT_LE(metrics.horizontalAdvance(name), 180);
    EXPECT_EQ(elidedName("Erika", metrics, 180), "Erika");
}

TEST(Label, EachOutsideNameInASentenceIsCutOnItsOwn)
{
    const QString huge = QString(1 << 20, u'W') + QChar(7);
    const QString sentence = withNames(QStringLiteral("%1 – %2"), huge, QStringLiteral("Erika %2"));
    EXPECT_EQ(sentence, OutsideText::shown(huge) + " – Erika %2");
    EXPECT_EQ(withNames(QStringLiteral("Genauigkeit %1"), QString("Ot\u0001to")), "Genauigkeit Otto");
}

TEST(FirstFrame, WorkWaitsForTheWindowsFirstPaintAndRunsOnce)
{
    QWidget window;
    window.resize(200, 100);
    int runs = 0;
    afterFirstFrame(&window, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    window.show();
    QTRY_COMPARE(runs, 1);
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(FirstFrame, AWindowThatIsNeverDrawnHoldsTheWorkOnlyAMoment)
{
    QWidget window;
    int runs = 0;
    afterFirstFrame(&window, [&runs] { ++runs; });
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
}

TEST(HoverHelp, ShowsMarkupAsItIsWritten)
{
    for (const QString &text : {QString("<b>fett</b> &amp; <img src=x>"), QString(200, u'a') + " <i>b</i>"}) {
        QTextDocument shown;
        shown.setHtml(plainToolTip(text));
        EXPECT_EQ(shown.toPlainText(), text);
    }
    EXPECT_EQ(plainToolTip("Zug vor (→)"), "Zug vor (→)");
}

TEST_F(BoundControlsTest, FollowTheValueWithoutWritingItBack)
{
    const Toggle toggle("An", flag);
    const std::unique_ptr<Segmented> segments(segmented("Zahl", number, options));
    const std::unique_ptr<Picker> list(picker("Zahl", number, options));
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(segments->currentIndex(), 1);
    EXPECT_EQ(list->currentText(), "zwanzig");

    flag.set(false);
    number.set(99);
    ASSERT_TRUE(waitUntil([&] { return !toggle.isChecked() && list->currentIndex() == -1; }));
    EXPECT_EQ(segments->currentIndex(), -1);
    EXPECT_EQ(writes, 2);
}

TEST_F(BoundControlsTest, ASegmentIsChosenByTheAssistiveActionAsByAClick)
{
    const std::unique_ptr<Segmented> segments(segmented("Zahl", number, options));
    QList<int> chosen;
    QObject::connect(segments.get(), &Segmented::activated, [&](int index) { chosen.append(index); });
    const auto act = [&](const QString &segment, const QString &action) {
        QAccessibleInterface *accessible = nullptr;
        for (QAbstractButton *button : segments->findChildren<QAbstractButton *>()) {
            if (button->text() == segment)
                accessible = QAccessible::queryAccessibleInterface(button);
        }
        ASSERT_TRUE(accessible && accessible->actionInterface());
        EXPECT_EQ(accessible->text(QAccessible::Name), segment);
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(action));
        accessible->actionInterface()->doAction(action);
    };

    act("dreißig", QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(number(), 30);
    act("zehn", QAccessibleActionInterface::pressAction());
    EXPECT_EQ(number(), 10);
    EXPECT_EQ(segments->currentIndex(), 0);
    EXPECT_EQ(chosen, QList<int>({2, 0}));

    segments->setEnabled(false);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(segments->findChild<QAbstractButton *>())
                    ->actionInterface()
                    ->actionNames()
                    .isEmpty());
}

TEST_F(BoundControlsTest, WorkByKeyboardAlone)
{
    bool pressed = false;
    const std::unique_ptr<QWidget> window(box(column(8, {
                                                            new Toggle("An", flag),
                                                            segmented("Zahl", number, options),
                                                            picker("Zahl", number, options),
                                                            symbolButton(Symbol::flag, "Los", [&] { pressed = true; }),
                                                        })));
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow() && QApplication::focusWidget(); }));
    const auto press = [](std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
        }
    };

    press({Qt::Key_Space});
    EXPECT_FALSE(flag());
    press({Qt::Key_Tab, Qt::Key_Right});
    EXPECT_EQ(number(), 30);
    press({Qt::Key_Tab, Qt::Key_Up, Qt::Key_Up});
    EXPECT_EQ(number(), 10);
    press({Qt::Key_Tab, Qt::Key_Return});
    EXPECT_TRUE(pressed);
}

TEST(TabOrder, ControlsMadeLaterInAnEarlierPartComeBeforeTheLaterPart)
{
    QWidget *earlier = box(column(0, {button("Oben", [] {})}));
    QWidget *later = box(column(0, {button("Unten", [] {})}));
    const std::unique_ptr<QWidget> window(box(column(0, {earlier, later, button("Danach", [] {})})));
    // Rows filled in after the part below them was made, as a list of mistakes is.
    earlier->layout()->addWidget(button("Auch oben", [] {}));
    keepTabOrder(earlier, later);

    QStringList order;
    for (QWidget *widget = window->nextInFocusChain(); widget != window.get(); widget = widget->nextInFocusChain()) {
        if (const auto *control = qobject_cast<QAbstractButton *>(widget))
            order << control->text();
    }
    EXPECT_EQ(order, QStringList({"Oben", "Auch oben", "Unten", "Danach"}));
}
