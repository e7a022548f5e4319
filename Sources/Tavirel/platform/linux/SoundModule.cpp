#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

/// The entry of the module that SystemSounds loads.
class SoundModule final : public QObject, public SoundPlayer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlayer_iid)
    Q_INTERFACES(SoundPlayer)

public:
    void play(const QString &file) override
    {
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull())
            return;

        // An effect stays with the device it was made for, so plugging in headphones calls for a new one.
        std::unique_ptr<QSoundEffect> &effect = m_effects[file];
        if (!effect || effect->audioDevice() != output) {
            effect = std::make_unique<QSoundEffect>(output);
            effect->setSource(QUrl::fromLocalFile(file));
        }
        effect->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
};

#include "SoundModule.moc"
