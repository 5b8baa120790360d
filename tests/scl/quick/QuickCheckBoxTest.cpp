// The quick check box and radio button in a real QQuickWindow: the
// indicator row of each state (read from the drawn pixels), radio groups
// made by the group start under one parent, setting the state with and
// without a report, the kind kept across re-creation, the text's offset,
// and the arrow keys that a box keeps to itself.

#include "QuickFixture.h"

#include "config/common/QtText.h"
#include "scl/images/Image.h"
#include "scl/quick/QtQuickCheckBox.h"
#include "scl/quick/QuickCheckBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QQmlListReference>

#include <memory>
#include <vector>

using qal::base::CStringUtf8;
using namespace Vivor::scl;

namespace quickcheckboxtest {
namespace {

const QColor kUnchecked(Qt::red);
const QColor kChecked(Qt::blue);

// Two rows of 16 x 16: unchecked red, checked blue.
CImage indicatorStrip()
{
    QPixmap strip(16, 32);
    QPainter painter(&strip);
    painter.fillRect(QRect(0, 0, 16, 16), kUnchecked);
    painter.fillRect(QRect(0, 16, 16, 16), kChecked);
    painter.end();
    CImage image;
    image.setPixmap(strip);
    return image;
}

// The keys pressed on the object it filters.
class CKeyRecorder : public QObject
{
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    QList<int> keys;
};

class CToggles : public ICheckBoxEvents
{
public:
    void checkBoxChecked(ICheckBox* box) override { toggled.push_back(box); }
    std::vector<ICheckBox*> toggled;
};

CFont roboto(double size, std::uint32_t color = 0xFF000000u)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    font.setColor(color);
    return font;
}

CPosition box(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height, haLeft, vaTop);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

} // namespace

class QuickCheckBoxTest : public quickfixture::CQuickFixture
{
protected:
    void mouse(QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(m_host->mapToGlobal(local)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_host.get(), &event);
        quickfixture::processEvents();
    }

    void click(const QPoint& local)
    {
        mouse(QEvent::MouseButtonPress, local, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, local, Qt::NoButton);
    }

    void key(int code)
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(m_host.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QCoreApplication::sendEvent(m_host.get(), &release);
        quickfixture::processEvents();
    }

    // A radio button or check box with the two-row strip at (x, y), 120 x 20.
    std::unique_ptr<CQuickCheckBox> make(CToggles& toggles, IWindow* parent, int x, int y, std::uint32_t style,
                                         const char* text = "Auto post blinds")
    {
        auto control = std::make_unique<CQuickCheckBox>(&toggles);
        control->createWithImage(parent, box(x, y, 120, 20), text, roboto(12.0), style, 30, nullptr,
                                 indicatorStrip());
        return control;
    }
};


TEST_F(QuickCheckBoxTest, TheIndicatorShowsTheRowOfTheStateAndIsDimmedWhenDisabled)
{
    CToggles toggles;
    auto check = make(toggles, m_hostWindow.get(), 10, 10, 0);
    ASSERT_TRUE(check->isWindow());
    EXPECT_FALSE(check->isRadio());
    EXPECT_EQ(check->item()->inherits("QQuickRadioButton"), false);
    EXPECT_TRUE(quickfixture::near(grabHost().pixelColor(18, 20), kUnchecked));

    // The player's click checks it and reports.
    click(QPoint(60, 20));
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(toggles.toggled.size(), 1u);
    const QImage checked = grabHost();
    quickfixture::keepGrab(checked, "quickcheckbox-checked");
    EXPECT_TRUE(quickfixture::near(checked.pixelColor(18, 20), kChecked));
    // The text starts after the indicator.
    EXPECT_EQ(check->item()->property("leftPadding").toInt(), 18);
    EXPECT_GT(quickfixture::countPixels(checked, QRect(28, 10, 100, 20),
                                        [](const QColor& c) { return c.red() < 100 && c.green() < 100; }),
              10);

    check->enableWindow(false);
    EXPECT_NEAR(check->item()->opacity(), 144.0 / 255.0, 1e-6);
    check->click();
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(toggles.toggled.size(), 1u);
}

namespace {

struct SetStateCase
{
    const char* name;
    bool start;
    bool wanted;
    bool byUser;
    bool enabled;
    bool reported;
};

const SetStateCase kSetStateCases[] = {
    {"same state by the user", true, true, true, true, false},
    {"same state silently", false, false, false, true, false},
    {"new state by the user", false, true, true, true, true},
    {"new state by the user on a disabled box", false, true, true, false, false},
    {"new state silently", true, false, false, true, false},
};

} // namespace

TEST_F(QuickCheckBoxTest, SettingTheStateReportsOnlyTheUsersChangesOnAnEnabledBox)
{
    for (const bool radio : {false, true}) {
        for (const SetStateCase& row : kSetStateCases) {
            SCOPED_TRACE(std::string(radio ? "radio: " : "box: ") + row.name);
            CToggles toggles;
            auto control = make(toggles, m_hostWindow.get(), 10, 10, radio ? 0x2000u : 0u);
            ASSERT_TRUE(control->isWindow());
            control->setChecked(row.start, false);
            ASSERT_EQ(control->isChecked(), row.start);
            control->enableWindow(row.enabled);
            control->setChecked(row.wanted, row.byUser);
            EXPECT_EQ(control->isChecked(), row.wanted);
            EXPECT_EQ(toggles.toggled.size(), row.reported ? 1u : 0u);
            // The indicator follows (at full opacity on an enabled box).
            const QColor expected = row.wanted ? kChecked : kUnchecked;
            if (row.enabled) {
                EXPECT_TRUE(quickfixture::near(grabHost().pixelColor(18, 20), expected));
            }
        }
    }
}

TEST_F(QuickCheckBoxTest, RadioButtonsMadeAfterAGroupStartUnderOneParentAreExclusive)
{
    CToggles toggles;
    auto first = make(toggles, m_hostWindow.get(), 10, 10, 0x2000, "Fold");
    auto second = make(toggles, m_hostWindow.get(), 10, 40, 0x100, "Call");
    auto third = make(toggles, m_hostWindow.get(), 10, 70, 0x100, "Raise");
    ASSERT_TRUE(first->isWindow() && second->isWindow() && third->isWindow());
    EXPECT_TRUE(first->isRadio());
    EXPECT_TRUE(first->item()->inherits("QQuickRadioButton"));
    QObject* group = QtQuickRadioButton::currentGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parent(), m_host.get());
    EXPECT_EQ(QQmlListReference(group, "buttons").count(), 3);

    click(QPoint(40, 20));
    EXPECT_TRUE(first->isChecked());
    click(QPoint(40, 50));
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    // The first one's indicator shows it unchecked again.
    const QImage drawn = grabHost();
    quickfixture::keepGrab(drawn, "quickcheckbox-radios");
    EXPECT_TRUE(quickfixture::near(drawn.pixelColor(18, 20), kUnchecked));
    EXPECT_TRUE(quickfixture::near(drawn.pixelColor(18, 50), kChecked));

    third->setChecked(true, false);
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(quickfixture::near(grabHost().pixelColor(18, 50), kUnchecked));
    EXPECT_EQ(toggles.toggled.size(), 2u);

    // Under another parent, without a group start: no group.
    QQuickItem otherParent(contentItem());
    CQuickWindow otherWindow(&otherParent, false);
    auto stranger = make(toggles, &otherWindow, 200, 10, 0x100, "Sit out");
    ASSERT_TRUE(stranger->isWindow());
    EXPECT_EQ(QtQuickRadioButton::currentGroup(), nullptr);
    EXPECT_EQ(QQmlListReference(group, "buttons").count(), 3);
}

TEST_F(QuickCheckBoxTest, ACheckBoxStaysACheckBoxAndKeepsItsStateWhenMadeAgain)
{
    CToggles toggles;
    auto control = make(toggles, m_hostWindow.get(), 10, 10, 0);
    ASSERT_TRUE(control->isWindow());
    control->setChecked(true, false);
    control->createWithImage(m_hostWindow.get(), box(10, 10, 120, 20), "Auto post blinds", roboto(12.0), 0x2000, 30,
                             nullptr, indicatorStrip());
    ASSERT_TRUE(control->isWindow());
    EXPECT_FALSE(control->isRadio());
    EXPECT_FALSE(control->item()->inherits("QQuickRadioButton"));
    EXPECT_TRUE(control->isChecked());
    EXPECT_TRUE(toggles.toggled.empty());
}

TEST_F(QuickCheckBoxTest, TheArrowKeysStayInAFocusedBox)
{
    for (const std::uint32_t style : {0u, 0x2000u}) {
        SCOPED_TRACE(style == 0 ? "check box" : "radio button");
        // A parent item that hears the keys its children pass on.
        QQuickItem listener(contentItem());
        listener.setSize(QSizeF(400, 300));
        CQuickWindow listenerWindow(&listener, false);
        CToggles toggles;
        auto control = make(toggles, &listenerWindow, 10, 10, style);
        ASSERT_TRUE(control->isWindow());
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        CKeyRecorder passed;
        listener.installEventFilter(&passed);
        key(Qt::Key_Down);
        key(Qt::Key_Up);
        key(Qt::Key_A);
        EXPECT_EQ(passed.keys, QList<int>{Qt::Key_A});
        EXPECT_FALSE(control->isChecked());
        EXPECT_TRUE(control->hasFocus());
    }
}

} // namespace quickcheckboxtest
