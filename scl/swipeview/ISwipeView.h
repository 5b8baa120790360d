#pragma once

// A horizontally paged view: a row of page windows, one of them current,
// moved by swiping, with an optional image behind them. Only the Qt Quick
// back end shows one; its control class supplies the pages and the page
// indicator. Widget forms have no swipe view: createInstance gives none for
// them.

#include "scl/control/ControlFactory.h"
#include "scl/geometry/Position.h"
#include "scl/images/ImageMatrix.h"
#include "scl/static/ControlBitmap.h"

#include <vector>

namespace Vivor::scl {

class IWindow;

class ISwipeView : public CControlBitmap
{
public:
    using Factory = CControlFactory<ISwipeView>;

    ISwipeView() = default;
    ~ISwipeView() override;

    ISwipeView(const ISwipeView&) = delete;
    ISwipeView& operator=(const ISwipeView&) = delete;

    // A swipe view of the Qt Quick back end (1) the caller owns; none for
    // any other subsystem.
    static ISwipeView* createInstance(int windowingSubsystem);

    // The back end builds its item first, then runs this shared part: a
    // live view shows its image cell again and takes the position.
    virtual void create(IWindow* parent, const CPosition& position);
    // Stores the cell; a view with images is placed again and repainted.
    virtual void setImageIndex(int column, int row);

    // The pages, kept by the back end.
    virtual int count() const = 0;
    virtual int currentIndex() const = 0;
    virtual IWindow* currentItem() const = 0;
    virtual std::vector<IWindow*> items() const = 0;
    virtual void addItem(IWindow* page) = 0;
    virtual void decrementCurrentIndex() = 0;
    virtual void incrementCurrentIndex() = 0;
    virtual void insertItem(int index, IWindow* page) = 0;
    virtual IWindow* itemAt(int index) const = 0;
    virtual void removeItem(IWindow* page) = 0;
    virtual IWindow* takeItem(int index) = 0;
    virtual void setCurrentIndex(int index) = 0;

    // A non-null image becomes the only cell of the image matrix; then
    // create.
    void createWithImage(IWindow* parent, const CPosition& position, const CImage& image);

    int imageColumn() const { return m_imageColumn; }
    int imageRow() const { return m_imageRow; }
    // Kept for the back end.
    CImageMatrix& secondImages() { return m_secondImages; }
    const CImageMatrix& secondImages() const { return m_secondImages; }

protected:
    int m_imageColumn = 0;
    int m_imageRow = 0;
    CImageMatrix m_secondImages;
};

} // namespace Vivor::scl
