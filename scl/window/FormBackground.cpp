#include "scl/window/FormBackground.h"

#include "scl/control/IControl.h"
#include "scl/fonts/Font.h"
#include "scl/geometry/Position.h"
#include "scl/images/Image.h"
#include "scl/static/IStatic.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

#include <QWidget>

namespace Vivor::scl {

CFormBackground::CFormBackground(IForm* form) : m_form(form) {}

CFormBackground::~CFormBackground() = default;

IStatic* CFormBackground::backgroundStatic() const
{
    if (m_backgroundStatic == nullptr)
        m_backgroundStatic.reset(IStatic::createInstance(WIN(m_form)->windowingSubsystem()));
    return m_backgroundStatic.get();
}

const CImage* CFormBackground::currentImage() const
{
    const IStatic* background = backgroundStatic();
    if (background == nullptr)
        return nullptr;
    const CImageMatrix& images = background->m_images;
    const int column = background->imageColumn();
    const int row = background->imageRow();
    if (images.isEmpty() || column < 0 || row < 0 || column >= images.cols() || row >= images.rows())
        return nullptr;
    const CImage& image = images.imageAt(column, row);
    return image.isNull() ? nullptr : &image;
}

int CFormBackground::backgroundWidth() const
{
    const CImage* image = currentImage();
    return image != nullptr ? image->width() + leftInset() : 0;
}

int CFormBackground::backgroundHeight() const
{
    const CImage* image = currentImage();
    return image != nullptr ? image->height() + topInset() : 0;
}

CImage CFormBackground::backgroundImage() const
{
    const CImage* image = currentImage();
    return image != nullptr ? *image : CImage();
}

void CFormBackground::createBackgroundStatic()
{
    IStatic* background = backgroundStatic();
    if (background == nullptr)
        return;
    IWindow* form = WIN(m_form);
    background->createStatic(form, CPosition(), qal::base::CStringUtf8(), CFont(), 0, -1);
    IWindow* window = WIN(background);
    if (window->isWindow() && window->windowingSubsystem() == wsWidgets) {
        // Clicks go through to the form and its controls.
        if (auto* widget = qobject_cast<QWidget*>(window->qObject()))
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    updateBackground();
}

void CFormBackground::setBackgroundImage(const CImage& image)
{
    IStatic* background = backgroundStatic();
    if (background == nullptr)
        return;
    background->setSingleImage(image);
    if (WIN(background)->isWindow())
        background->setImageIndex(0, 0);
    updateBackground();
}

void CFormBackground::updateBackground()
{
    const int width = backgroundWidth();
    const int height = backgroundHeight();
    if (width <= 0 || height <= 0)
        return;
    IWindow* form = WIN(m_form);
    if (!form->isWindow())
        return;
    form->setMinimumSize(10, 10);
    form->setClientSize(width, height);
    IStatic* background = backgroundStatic();
    if (WIN(background)->isWindow()) {
        // Takes the image's size where the position leaves it open.
        if (auto* control = dynamic_cast<IControl*>(background))
            control->updatePosition();
    }
}

CSize CFormBackground::contentDesignSize() const
{
    const CSize design = designSize();
    if (m_noScaling || design.width < 1 || design.height < 1)
        return design;
    const CPosition client = WIN(m_form)->clientRect();
    CSize size(client.width, client.height);
    fitToDesignAspect(size);
    return CSize(size.width - leftInset(), size.height - topInset());
}

} // namespace Vivor::scl
