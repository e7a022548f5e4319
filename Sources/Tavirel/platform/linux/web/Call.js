// Begins a call for ChromiumPage, in the site's own world, and says whether it could. Qt does not await promises, so
// the result travels back later, through Relay.js.
function call(id, object, name, values) {
    if (typeof window[object]?.[name] !== 'function')
        return false;
    window[Symbol.for('tavirel.firstCall')] ??= id;

    const answer = outcome =>
        document.dispatchEvent(new CustomEvent('tavirel-answer', {detail: JSON.stringify({id, ...outcome})}));
    (async () => window[object][name](...values))().then(
        value => answer({value}),
        error => answer({error: String(error)}));
    return true;
}
