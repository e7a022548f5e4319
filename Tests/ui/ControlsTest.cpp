/*
 * Tests the building blocks of the user interface: colours, symbols, labels, fades, shadows,
 * painted text and controls bound to properties. Many tests render a widget or a line of text into
 * a transparent image and judge its pixels, either against a second rendering or by where the ink
 * lies. Others send keys, accessible actions or property changes and check the values that result.
 * Deferred work and repaints need the event loop, so a test waits for them before it compares. The
 * theme and the application palette are shared by the whole process, which is why the theme tests
 * return to the system's look at their end.
 */
#include "platform/OutsideText.h"
#include "support/Testing.h"
#include "ui/Button.h"
#include "ui/Card.h"
#include "ui/Choice.h"
#include "ui/ComingBack.h"
#include "ui/DropShadow.h"
#include "ui/FirstFrame.h"
#include "ui/Indicators.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Painting.h"
#include "ui/Toggle.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

#include <thread>

namespace {

// Counts the pixels that are at least about half opaque, so faint edges from antialiasing do not
// add to the number.
int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += int(qAlpha(image.pixel(x, y)) > 127);
    }
    return count;
}

// The relative luminance that WCAG defines, from 0 for black to 1 for white. Alpha is ignored, so
// a translucent colour has to be blended with what lies below it first.
double luminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The order of the two colours does not matter, as the lighter one goes on top of the fraction.
// The ratio runs from 1 for equal colours to 21 for black and white: 1.05 / 0.05.
double contrast(const QColor &ink, const QColor &background)
{
    const double one = luminance(ink);
    const double other = luminance(background);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// What a widget draws on a clear background.
QImage drawing(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Leaving out the flag for the window background keeps the pixels transparent where the widget
    // itself paints nothing.
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

/// Whether `faint` is `full` drawn at a part of its strength: no pixel inked that is clear in `full`, each of its
/// strong ones lighter.
bool isFainter(const QImage &faint, const QImage &full)
{
    if (faint.size() != full.size())
        return false;
    int inked = 0;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const int strong = qAlpha(full.pixel(x, y));
            const int weak = qAlpha(faint.pixel(x, y));
            // Faint pixels must just not get stronger, since rounding makes ratios unreliable
            // there. From 64 on, the strength has to lie between a fifth and three quarters: for
            // 200, any alpha from 41 to 149 passes.
            const bool lighter = strong < 64 ? weak <= strong : weak > strong * 0.2 && weak < strong * 0.75;
            if (!lighter)
                return false;
            inked += int(strong >= 64);
        }
    }
    // Two empty pictures would pass all comparisons above, so a fair number of strong pixels is
    // required as well.
    return inked > 50;
}

/// Where and how often a widget paints, in its own coordinates.
struct PaintedArea : QObject
{
    // Counting starts here, so whatever the widget painted before does not show up in the region
    // or the number.
    explicit PaintedArea(QWidget &widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        // The event goes on to the widget, which still paints as usual.
        return false;
    }

    QRegion painted;
    int paints = 0;
};

/// A translucent colour as it looks on an opaque one.
QColor over(const QColor &top, const QColor &below)
{
    // The alpha becomes the share of the upper colour: at 0.18, the result is 18 % of it and 82 %
    // of the one below.
    return mixed(below, QColor(top.rgb()), top.alphaF());
}

// Two properties whose callbacks share one counter of writes, for controls to be bound to. The
// owner comes first because both properties take its address. The number starts at 20, which is
// index 1 of the options.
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

    // A dark red that belongs to neither look. The theme is to take from it only that it is dark,
    // and to put its own dark palette in its place.
    QApplication::setPalette(QPalette(QColor(60, 0, 0)));
    // Both sides are read anew at each try, since the palette and the theme's colours change
    // together.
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
        // Seven percent of the accent colour are mixed into the window's colour, as a second
        // ground for cards to stand on.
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
                // 4.5 is the least contrast that WCAG asks for normal text at level AA.
                EXPECT_GE(contrast(colour(ink), background), 4.5)
                    << "colour " << int(ink) << " on " << name << (Theme::isDark() ? ", dark" : ", light");
            }
        }
        // Badges such as "am Zug" and the outcome of a game stand on a tint of their own ink.
        for (const Colour ink : {Colour::green, Colour::orange, Colour::red, Colour::grey}) {
            // Three layers, blended from the bottom up: the page's corner, the card, and then the
            // ink at 18 %. The text has to stand out from its own colour here, which leaves less
            // room than on a plain card.
            const QColor badge = over(colour(ink, 0.18), over(colour(Colour::card), pageCorner));
            EXPECT_GE(contrast(colour(ink), badge), 4.5) << "badge " << int(ink) << (Theme::isDark() ? ", dark" : "");
        }
        // The field is translucent too, so the card and the window under it count for the
        // contrast.
        const QColor field = over(colour(Colour::field), over(colour(Colour::card), window));
        EXPECT_GE(contrast(QApplication::palette().color(QPalette::PlaceholderText), field), 4.5);
        // Buttons, the chosen section and the highlighted menu entry
        EXPECT_GE(contrast(Qt::white, colour(Colour::accent)), 4.5) << Theme::isDark();
        EXPECT_EQ(QApplication::palette().color(QPalette::Link), colour(Colour::blue));
    }
    // Later tests in the same process would otherwise start in the dark look.
    Theme::setAppearance(Theme::Appearance::system);
}

TEST(Symbols, EveryOneHasADrawingAlsoWhenTheDrawingsWereReadOnAnotherThread)
{
    // Joined at once, so the reading is finished before the first icon is asked for on this
    // thread.
    std::thread(prepareSymbols).join();
    // The loop relies on `warningFilled` being the last value. A symbol added after it is not
    // covered until this bound moves along.
    for (int symbol = 0; symbol <= int(Symbol::warningFilled); ++symbol) {
        const int inked = inkedPixels(symbolIcon(Symbol(symbol)).pixmap(32).toImage());
        // Of the 1024 pixels in a square of 32, too few mean a missing drawing and nearly all of
        // them a filled box.
        EXPECT_THAT(inked, testing::AllOf(testing::Gt(20), testing::Lt(1000))) << symbol;
    }
}

TEST(Label, AVeryLongTextCannotForceItsWidth)
{
    const QString word(2000, u'W');
    EXPECT_LT(Label(word).minimumSizeHint().width(), 40);

    const std::unique_ptr<Label> wrapping(paragraph(word));
    EXPECT_LT(wrapping->minimumSizeHint().width(), 40);
    // A word without blanks has to be broken inside. More than 50 lines for 2000 letters means
    // fewer than 40 letters on each line on average.
    EXPECT_GT(wrapping->heightForWidth(300), 50 * Text::callout.lineHeight());
}

TEST(Label, ShowsAsMuchOfAnOutsideTextAsItsLinesCanHold)
{
    // Over a million letters, as a text from outside may have any length, and a null character at
    // the very end.
    const QString name = "Otto" + QString(1 << 20, u'W') + QChar(0);
    Label line;
    line.setOutsideText(name);
    // A single line takes the default limit, the paragraph below a limit of its own.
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
    // The line break and the tab together become one blank, so the name stays on one line of the
    // sentence.
    const QString name = elidedName("Otto\n\tvon " + QString(1 << 20, u'W'), metrics, 180);
    EXPECT_TRUE(name.startsWith("Otto von W") && name.endsWith(u'…')) << qPrintable(name);
    // The ellipsis counts towards the 180 pixels.
    EXPECT_LE(metrics.horizontalAdvance(name), 180);
    EXPECT_EQ(elidedName("Erika", metrics, 180), "Erika");
}

TEST(Label, EachOutsideNameInASentenceIsCutOnItsOwn)
{
    const QString huge = QString(1 << 20, u'W') + QChar(7);
    // The long name is cut before it goes into the sentence, so the words after it survive. A "%2"
    // inside a name is plain text and is not filled in.
    const QString sentence = withNames(QStringLiteral("%1 – %2"), huge, QStringLiteral("Erika %2"));
    EXPECT_EQ(sentence, OutsideText::shown(huge) + " – Erika %2");
    // A control character inside a name is dropped and leaves no gap.
    EXPECT_EQ(withNames(QStringLiteral("Genauigkeit %1"), QString("Ot\u0001to")), "Genauigkeit Otto");
}

TEST(FirstFrame, WorkWaitsForTheWindowsFirstPaintAndRunsOnce)
{
    QWidget window;
    window.resize(200, 100);
    int runs = 0;
    afterFirstFrame(&window, [&runs] { ++runs; });
    QCoreApplication::processEvents();
    // The events are processed just once, as the work would also run without any paint after a
    // while.
    EXPECT_EQ(runs, 0);

    window.show();
    QTRY_COMPARE(runs, 1);
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(ComingBack, ArrivingWithTheWindowLooksAfterItsFirstFrameAndComingBackAtOnce)
{
    QWidget window;
    window.resize(200, 100);
    auto *part = new QWidget(&window);
    int looks = 0;
    onComingBack(part, [&looks] { ++looks; });
    window.show();
    // Showing the window does not call the function from within `show()`; the call comes with the
    // first frame.
    EXPECT_EQ(looks, 0);
    QTRY_COMPARE(looks, 1);

    part->hide();
    part->show();
    // No events are processed in between, so this call has to come from within `show()` itself.
    EXPECT_EQ(looks, 2);
}

TEST(FirstFrame, AWindowThatIsNeverDrawnHoldsTheWorkOnlyAMoment)
{
    QWidget window;
    int runs = 0;
    afterFirstFrame(&window, [&runs] { ++runs; });
    // The window is not shown at all, so no paint can start the work and it has to run by a time
    // limit.
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
}

TEST(Label, FadesInWhatItShowsNowAndRepaintsOnlyItself)
{
    auto *label = new Label(Symbol::hourglass, "Gegner überlegt …", Text::title3.semibold());
    Card card({}, {label});
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    // A second label with the same text and size that has never faded serves as the reference. It
    // is made anew on each call, so it follows every change of text or width below.
    const auto atFullStrength = [label] {
        Label still(Symbol::hourglass, label->text(), Text::title3.semibold());
        still.resize(label->size());
        return drawing(still);
    };
    // Watched from here on, as the card's first paint covers all of it and would spoil the check
    // of the region at the end.
    const PaintedArea cardArea(card);
    const PaintedArea labelArea(*label);

    label->setText("Coach prüft deinen Zug …");
    label->fadeIn(1000);
    // Right after the start the text already has more than a fifth of its strength, so the fade
    // does not begin at nothing. A second is long enough for the three comparisons to fall within
    // it.
    EXPECT_TRUE(isFainter(drawing(*label), atFullStrength()));
    // What changes while it fades shows at once, just as faint.
    label->setText("Du bist am Zug");
    EXPECT_TRUE(isFainter(drawing(*label), atFullStrength()));
    label->resize(label->width() - 40, label->height());
    EXPECT_TRUE(isFainter(drawing(*label), atFullStrength()));
    // Back to the width that the layout gave it, so that the reference and the geometry below
    // match the label again.
    label->resize(label->width() + 40, label->height());

    EXPECT_TRUE(waitUntil([&] { return drawing(*label) == atFullStrength(); }));
    // Once one more frame is painted, so is whatever the end of the fade asked for.
    const int paints = labelArea.paints;
    // An explicit request makes sure that another frame comes, even if the fade has asked for
    // none.
    label->update();
    EXPECT_TRUE(waitUntil([&] { return labelArea.paints > paints; }));
    // The card paints under the label only, as the label is not opaque.
    EXPECT_FALSE(cardArea.painted.isEmpty());
    // The label's geometry is given in its parent's coordinates and so can be compared with what
    // the card painted.
    EXPECT_TRUE(label->geometry().contains(cardArea.painted.boundingRect()))
        << cardArea.painted.boundingRect().width() << "×" << cardArea.painted.boundingRect().height();
}

TEST(Label, ATextThatOnlyFlickeredThroughLeavesNothingToFadeIn)
{
    auto *label = new Label(Symbol::hourglass, "Gegner überlegt …", Text::title3.semibold());
    Card card({}, {label});
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    const QImage shown = drawing(*label);

    // Set and set back before a frame shows the other text
    label->easeInText("Coach prüft deinen Zug …", 1000);
    // What counts is the text last painted, not the one last set. No events run between the two
    // calls, so the first text is still the one on screen.
    label->easeInText("Gegner überlegt …", 1000);
    EXPECT_EQ(drawing(*label), shown);

    // Once shown, the other text is a change.
    label->easeInText("Coach prüft deinen Zug …", 1000);
    const PaintedArea painted(*label);
    // Waiting lets a frame with the other text through, which makes the way back a real change.
    EXPECT_TRUE(waitUntil([&] { return painted.paints > 0; }));
    label->easeInText("Gegner überlegt …", 1000);
    EXPECT_TRUE(isFainter(drawing(*label), shown));
}

TEST(Fade, AGroupOfLabelsFadesAsAWholeWithoutBeingDrawnOffscreen)
{
    auto *move = new Label("1. e4", TextStyle{26}.bold());
    auto *grade = new Label(Symbol::starFilled, "Bester Zug", Text::headline);
    Button *hidden = button("Zug behalten");
    QWidget *verdict = box(row({move, grade, hidden}));
    // Hidden before the card is shown, so the group starts with nothing but labels in sight.
    hidden->hide();
    Card card({}, {verdict});
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    const QImage full = drawing(*verdict);

    fadeIn(verdict, 1000);
    // Without a graphics effect, the labels paint themselves fainter, and the group needs no
    // picture of its own.
    EXPECT_EQ(verdict->graphicsEffect(), nullptr);
    EXPECT_TRUE(isFainter(drawing(*verdict), full));

    // A control does not fade by itself, so a group with one in sight fades offscreen.
    hidden->show();
    fadeIn(verdict, 1000);
    // The effect draws the whole group into a picture and fades that, so the button goes along
    // with the labels.
    EXPECT_NE(verdict->graphicsEffect(), nullptr);
}

TEST(Card, LooksTheSameRepaintedInPartsAsWhole)
{
    Panel panel(Card::cornerRadius);
    panel.setTint({Colour::green, 0.14});
    panel.setOutline({Colour::orange, 0.7}, 1.5);
    panel.resize(370, 48);
    const QImage whole = drawing(panel);

    // Inside, just clear of the outline, across it, and in a corner
    for (const QRect part : {QRect(14, 14, 342, 20), QRect(3, 20, 364, 8), QRect(1, 10, 30, 28), QRect(0, 0, 16, 16)}) {
        QImage painted(part.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        // The part's upper left corner lands on the image's origin, so the result can be compared
        // directly with the same piece cut from the whole.
        panel.render(&painted, {}, part, QWidget::DrawChildren);
        EXPECT_EQ(painted, whole.copy(part)) << part.x() << "," << part.y();
    }
}

TEST(Line, IsPaintedWithinItsRectAtItsAlignmentAndCutToItsWidth)
{
    const QRect rect(10, 20, 300, 30);
    // Returns the picture and the smallest rectangle around its clearly inked pixels. An alpha
    // above 100 leaves out the soft edges of the letters, which would blur the limits.
    const auto inkOf = [&rect](const QString &text, int width, Qt::Alignment alignment, TextStyle style) {
        QImage image(400, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintText(painter, QRect(rect.topLeft(), QSize(width, rect.height())), text, style, Qt::black, alignment);
        painter.end();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 100)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return std::pair{image, ink};
    };
    for (const TextStyle style : {Text::body, Text::body.tabular()}) {
        const QString text = "Zug 42 von Hans";
        const auto [left, leftInk] = inkOf(text, rect.width(), Qt::AlignLeft, style);
        // Two pixels are allowed, since letters keep a little blank space beside their ink.
        EXPECT_LE(std::abs(leftInk.left() - rect.left()), 2);
        EXPECT_LE(std::abs(leftInk.center().y() - rect.center().y()), 2);
        const auto [right, rightInk] = inkOf(text, rect.width(), Qt::AlignRight, style);
        EXPECT_LE(std::abs(rightInk.right() - rect.right()), 2);
        EXPECT_EQ(rightInk.width(), leftInk.width());
        const auto [centred, centredInk] = inkOf(text, rect.width(), Qt::AlignHCenter, style);
        EXPECT_LE(std::abs(centredInk.center().x() - rect.center().x()), 2);
        // Measured first or not, and painted again, the line is the same.
        std::ignore = style.width(text + " und Grete");
        EXPECT_EQ(inkOf(text + " und Grete", rect.width(), Qt::AlignLeft, style).first,
                  inkOf(text + " und Grete", rect.width(), Qt::AlignLeft, style).first);
        // Other texts were painted and measured since the first time, and none of that may show in
        // this line.
        EXPECT_EQ(inkOf(text, rect.width(), Qt::AlignLeft, style).first, left);

        const auto [cut, cutInk] = inkOf(text + " und Grete", 90, Qt::AlignLeft, style);
        EXPECT_LE(cutInk.right(), rect.left() + 90);
        // The line is shortened and not dropped: most of the 90 pixels are still filled.
        EXPECT_GT(cutInk.width(), 60);
    }
}

TEST(DropShadow, FadesEvenlyOnEverySideOfItsCasterWhateverItsSize)
{
    for (const int side : {200, 40}) { // corners drawn ahead, and too small a shadow for them
        QWidget parent;
        parent.resize(side + 80, side + 80);
        auto *caster = new QWidget(&parent);
        // Leaves 40 pixels on each side, more than the blur of 12 can reach. For a side of 200,
        // the caster covers the pixels from 40 to 239.
        caster->setGeometry(40, 40, side, side);
        new DropShadow(caster, {.cornerRadius = 10, .blur = 12, .opacity = 0.5}); // the caster itself draws nothing
        const QImage image = drawing(parent);
        const int middle = 40 + side / 2;
        const auto alphaAt = [&image](int x, int y) { return qAlpha(image.pixel(x, y)); };

        EXPECT_GT(alphaAt(38, middle), alphaAt(32, middle));
        // Thirteen pixels out is one more than the blur, so nothing may be left there.
        EXPECT_EQ(alphaAt(40 - 13, middle), 0);
        for (const int out : {2, 6, 10}) {
            // The left side is the measure for the others. Two pixels out is 38 on the left and
            // 241 on the right, as the caster's last pixel is 239; hence the -1 below.
            const int left = alphaAt(40 - out, middle);
            EXPECT_GT(left, 0) << out;
            EXPECT_EQ(alphaAt(40 + side - 1 + out, middle), left) << out;
            EXPECT_EQ(alphaAt(middle, 40 - out), left) << out;
            EXPECT_EQ(alphaAt(middle, 40 + side - 1 + out), left) << out;
            EXPECT_EQ(alphaAt(40 - out, 40 - out), alphaAt(40 + side - 1 + out, 40 + side - 1 + out)) << out;
        }
    }
}

TEST(Paragraph, IsPaintedFromTheLinesOfItsOwnWidthAndAlignment)
{
    const QString text = "Stelle die Grundstellung auf dem Brett auf. Züge der Engine leuchten per LED.";
    const auto painted = [&text](int width, Qt::Alignment alignment) {
        QImage image(400, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintParagraph(painter, QRectF(0, 0, width, 120), text, Text::callout, Qt::black, alignment);
        painter.end();
        return image;
    };
    const QImage wide = painted(400, Qt::AlignLeft);
    EXPECT_GT(paragraphHeight(text, Text::callout, 150), paragraphHeight(text, Text::callout, 400));
    // Heights were measured at two widths in between. The lines found for 150 must not be used for
    // a text that is painted at 400.
    EXPECT_EQ(painted(400, Qt::AlignLeft), wide);
    EXPECT_NE(painted(150, Qt::AlignLeft), wide);
    EXPECT_NE(painted(400, Qt::AlignHCenter), wide);
}

TEST(HoverHelp, ShowsMarkupAsItIsWritten)
{
    for (const QString &text : {QString("<b>fett</b> &amp; <img src=x>"), QString(200, u'a') + " <i>b</i>"}) {
        QTextDocument shown;
        // Reading the tip as HTML and back as plain text has to give the very same text, so all
        // markup in it must have been escaped.
        shown.setHtml(plainToolTip(text));
        EXPECT_EQ(shown.toPlainText(), text);
    }
    // A text without markup comes back unchanged.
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
    // No option has this value, so neither the segments nor the list may keep a choice; both
    // report -1.
    number.set(99);
    ASSERT_TRUE(waitUntil([&] { return !toggle.isChecked() && list->currentIndex() == -1; }));
    EXPECT_EQ(segments->currentIndex(), -1);
    // One write for each `set` above. A control that wrote the new value back would raise the
    // number.
    EXPECT_EQ(writes, 2);
}

TEST_F(BoundControlsTest, ASegmentIsChosenByTheAssistiveActionAsByAClick)
{
    const std::unique_ptr<Segmented> segments(segmented("Zahl", number, options));
    QList<int> chosen;
    QObject::connect(segments.get(), &Segmented::activated, [&](int index) { chosen.append(index); });
    // Finds the segment's button by its text, checks the name and action that assistive tools are
    // offered, and then carries the action out. An unknown segment fails at the assertion, as no
    // interface is found.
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
    // Toggling and pressing both report the index of the segment, 2 for 30 and 0 for 10, just as a
    // click would.
    EXPECT_EQ(chosen, QList<int>({2, 0}));

    segments->setEnabled(false);
    // Once disabled, a segment offers no action at all.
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
    // Keys go to the widget that has the focus, and there is none until the window is active.
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow() && QApplication::focusWidget(); }));
    const auto press = [](std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) {
            // The focus is looked up for each key, as Tab moves it. The events processed after a
            // key let the other controls follow the new value before the next one.
            QTest::keyClick(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
        }
    };

    press({Qt::Key_Space});
    EXPECT_FALSE(flag());
    press({Qt::Key_Tab, Qt::Key_Right});
    // The segments are a single stop for Tab, entered at the chosen one, so one step right leads
    // from 20 to 30.
    EXPECT_EQ(number(), 30);
    press({Qt::Key_Tab, Qt::Key_Up, Qt::Key_Up});
    // The list has followed the segments to 30, so two steps up lead over 20 to 10.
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
    // A new control goes to the end of the focus chain, here behind "Danach", although it stands
    // in the upper part. This call moves it in front of the later part.
    keepTabOrder(earlier, later);

    QStringList order;
    // The chain is a ring, so the walk ends when it is back at the window. Boxes are part of it
    // too and are left out by the cast.
    for (QWidget *widget = window->nextInFocusChain(); widget != window.get(); widget = widget->nextInFocusChain()) {
        if (const auto *control = qobject_cast<QAbstractButton *>(widget))
            order << control->text();
    }
    EXPECT_EQ(order, QStringList({"Oben", "Auch oben", "Unten", "Danach"}));
}
