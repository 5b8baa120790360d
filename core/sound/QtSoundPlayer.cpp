#include "config/common/QtText.h"
#include "core/sound/SoundPlayer.h"

#include <QMediaPlayer>
#include <QUrl>

namespace Vivor::cc {

namespace {

class CQtSoundPlayer : public ISoundPlayer
{
public:
    CQtSoundPlayer() : m_player(new QMediaPlayer()) {}
    ~CQtSoundPlayer() override
    {
        if (m_player->state() != QMediaPlayer::StoppedState)
            m_player->stop();
        m_player->deleteLater();
    }

    bool isStopped() const override { return m_player->state() == QMediaPlayer::StoppedState; }
    bool isPlaying() const override { return m_player->state() == QMediaPlayer::PlayingState; }
    bool reachedEnd() const override { return m_player->mediaStatus() == QMediaPlayer::EndOfMedia; }
    bool hasInvalidMedia() const override { return m_player->mediaStatus() == QMediaPlayer::InvalidMedia; }
    void stop() override { m_player->stop(); }
    void playFile(const qal::base::CStringUtf8& path, int volume) override
    {
        m_player->setMedia(QUrl::fromLocalFile(toQString(path)));
        m_player->setVolume(volume);
        m_player->play();
    }

private:
    QMediaPlayer* m_player;
};

} // namespace

std::unique_ptr<ISoundPlayer> makeQtSoundPlayer()
{
    return std::make_unique<CQtSoundPlayer>();
}

} // namespace Vivor::cc
