// Carries events from the site's world to PageRelay. It runs in an isolated world, where the site can neither reach
// the channel nor tamper with `location`.
function relay(messageEvent) {
    const connected = new Promise(resolve => {
        new QWebChannel(qt.webChannelTransport, channel => resolve(channel.objects.relay));
    });
    const forward = (eventName, send) => document.addEventListener(eventName, async ({detail}) => {
        if (typeof detail === 'string')
            send(await connected, detail);
    });
    forward(messageEvent, (program, text) => program.post(location.origin, text));
    forward('tavirel-answer', (program, json) => program.answer(location.origin, json));
}
