#include "scl/touchlist/ITouchedListView.h"

#include "scl/control/IControl.h"
#include "scl/fonts/Font.h"
#include "scl/scaling/Scaler.h"
#include "scl/window/IWindow.h"

#include <QtGlobal>

#include <algorithm>

namespace Vivor::scl {

namespace {

// The lookup with creation shared by cell and header descriptions.
template <class Descs>
auto& findOrAddDesc(Descs& descs, const qal::base::CStringUtf8& name, const char* function, const char* assertion)
{
    if (descs.empty())
        qt_assert_x(function, assertion, __FILE__, __LINE__);
    const auto found = std::find_if(descs.begin(), descs.end(), [&name](const auto& desc) { return desc.name == name; });
    if (found != descs.end())
        return *found;
    if (name.empty())
        return descs.front();
    if (descs.front().name.empty()) {
        descs.front().name = name;
        return descs.front();
    }
    descs.emplace_back(name);
    return descs.back();
}

template <class Descs>
auto& findDesc(const Descs& descs, const qal::base::CStringUtf8& name)
{
    const auto found = std::find_if(descs.begin(), descs.end(), [&name](const auto& desc) { return desc.name == name; });
    return found != descs.end() ? *found : descs.front();
}

template <class Descs>
bool containsDesc(const Descs& descs, const qal::base::CStringUtf8& name)
{
    return std::any_of(descs.begin(), descs.end(), [&name](const auto& desc) { return desc.name == name; });
}

template <class Descs>
std::vector<qal::base::CStringUtf8> descNames(const Descs& descs)
{
    std::vector<qal::base::CStringUtf8> names;
    names.reserve(descs.size());
    for (const auto& desc : descs)
        names.push_back(desc.name);
    return names;
}

} // namespace

ITouchedListView::ITouchedListView(ITouchedListViewEvents* eventProcessor, bool useSystemScrollBar)
    : m_eventProcessor(eventProcessor)
    , m_cellDesc(1)
    , m_headerCellDesc(1)
    , m_useSystemScrollBar(useSystemScrollBar)
{
}

ITouchedListView::~ITouchedListView() = default;

ITouchedListView* ITouchedListView::createInstance(int windowingSubsystem, ITouchedListViewEvents* eventProcessor,
                                                   bool useSystemScrollBar)
{
    return Factory::create(windowingSubsystem, eventProcessor, useSystemScrollBar);
}

void ITouchedListView::releaseImages()
{
    CControlBitmap::releaseImages();
    clearBackground();
}

void ITouchedListView::loadImages()
{
    CControlBitmap::loadImages();
    updateBackground();
}

void ITouchedListView::setUseSystemScrollBar(bool use)
{
    if (use == m_useSystemScrollBar)
        return;
    m_useSystemScrollBar = use;
    if (hasLiveWindow())
        reloadData(-1);
}

void ITouchedListView::setScrollMode(int mode)
{
    m_scrollMode = mode;
}

void ITouchedListView::setHorizontal(bool horizontal)
{
    if (horizontal == m_horizontal)
        return;
    m_horizontal = horizontal;
    if (hasLiveWindow())
        reloadData(-1);
}

void ITouchedListView::setUsePullToRefresh(bool use)
{
    m_usePullToRefresh = use;
}

void ITouchedListView::create(IWindow* /*parent*/, const CPosition& /*position*/, const CFont& font,
                              std::uint32_t /*style*/, int /*dlgCtrlID*/)
{
    // A skin that describes only the default cell writes its text in the
    // list's own font.
    if (m_cellDesc.size() == 1 && m_cellDesc.front().name.empty() && !m_cellDesc.front().items.empty())
        m_cellDesc.front().items.front().font = font;
}

void ITouchedListView::setBackgroundImageIndex(int column, int row)
{
    m_backgroundImageColumn = column;
    m_backgroundImageRow = row;
    if (auto* control = dynamic_cast<IControl*>(this))
        control->updatePosition();
    refreshBackground();
}

CTouchedListViewCellDesc& ITouchedListView::cellDesc(const qal::base::CStringUtf8& name)
{
    return findOrAddDesc(m_cellDesc, name, "cellDesc", "!m_cellDesc.empty()");
}

CTouchedListViewHeaderCellDesc& ITouchedListView::headerCellDesc(const qal::base::CStringUtf8& name)
{
    return findOrAddDesc(m_headerCellDesc, name, "headerCellDesc", "!m_headerCellDesc.empty()");
}

const CTouchedListViewCellDesc& ITouchedListView::cellDesc(const qal::base::CStringUtf8& name) const
{
    return findDesc(m_cellDesc, name);
}

const CTouchedListViewHeaderCellDesc& ITouchedListView::headerCellDesc(const qal::base::CStringUtf8& name) const
{
    return findDesc(m_headerCellDesc, name);
}

bool ITouchedListView::hasCellDesc(const qal::base::CStringUtf8& name) const
{
    return containsDesc(m_cellDesc, name);
}

bool ITouchedListView::hasHeaderCellDesc(const qal::base::CStringUtf8& name) const
{
    return containsDesc(m_headerCellDesc, name);
}

std::vector<qal::base::CStringUtf8> ITouchedListView::cellDescNames() const
{
    return descNames(m_cellDesc);
}

std::vector<qal::base::CStringUtf8> ITouchedListView::headerCellDescNames() const
{
    return descNames(m_headerCellDesc);
}

void ITouchedListView::reloadAll()
{
    if (hasLiveWindow())
        reloadData(-1);
}

void ITouchedListView::reloadRow(int row)
{
    if (hasLiveWindow())
        reloadData(row);
}

void ITouchedListView::applyScaling(CScaler& scaler, bool alternate)
{
    for (CTouchedListViewCellDesc& desc : m_cellDesc)
        desc.applyScaling(scaler, alternate);
    // The empty name never adds a description: it finds the unnamed one,
    // else the first.
    headerCellDesc(qal::base::CStringUtf8()).applyScaling(scaler, alternate);
}

CImage ITouchedListView::backgroundImage() const
{
    if (m_images.isEmpty() || m_backgroundImageColumn < 0 || m_backgroundImageRow < 0
        || m_backgroundImageColumn >= m_images.cols() || m_backgroundImageRow >= m_images.rows())
        return {};
    return m_images.imageAt(m_backgroundImageColumn, m_backgroundImageRow);
}

bool ITouchedListView::hasLiveWindow() const
{
    const auto* window = dynamic_cast<const IWindow*>(this);
    return window != nullptr && window->isWindow();
}

} // namespace Vivor::scl
