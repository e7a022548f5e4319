// Tavirel's agent inside the chess.com page: it reports what the page shows, and clicks on the player's behalf.
// Everything that Tavirel assumes about the structure of the site is in this file.
(() => {
    'use strict';

    if (window.__tavirel)
        return;

    const snapshotInterval = 250;
    // An unchanged snapshot is sent again after this long, so that Tavirel can tell a quiet game from a dead page.
    const heartbeatInterval = 2000;
    const pollInterval = 200;
    const buttonPatience = 10000;
    const startPatience = 3000;
    const startAttempts = 3;

    // How long the site gets to react to a click before the next one.
    const pause = {
        pickUp: 80,
        promotionMenu: 300,
        dropDown: 500,
        option: 300,
        checkBox: 200,
        timeControl: 400,
        confirmation: 500,
    };

    const actionLabels = {
        resign: /resign|aufgeben/i,
        draw: /draw|remis/i,
        abort: /^abort|abbrechen/i,
    };

    const all = selector => [...document.querySelectorAll(selector)];
    const isVisible = element => Boolean(element.offsetParent) && element.getBoundingClientRect().width > 0;
    const visible = selector => all(selector).filter(isVisible);
    const textOf = element => element?.textContent.trim() ?? '';
    const sleep = milliseconds => new Promise(resolve => setTimeout(resolve, milliseconds));

    /** The site's objects may be in any state; a read that throws or yields nothing gives the fallback. */
    function guarded(read, fallback) {
        try {
            return read() ?? fallback;
        } catch {
            return fallback;
        }
    }

    async function waitFor(condition, patience) {
        for (let waited = 0; waited < patience; waited += pollInterval) {
            const value = condition();
            if (value)
                return value;
            await sleep(pollInterval);
        }
        return null;
    }

    /** The largest board with a game: the others are previews. */
    function findBoard() {
        const area = board => {
            const {width, height} = board.getBoundingClientRect();
            return width * height;
        };
        return all('wc-chess-board')
            .filter(board => board.game)
            .reduce((largest, board) => (largest && area(largest) >= area(board) ? largest : board), null);
    }

    const modeOf = game => guarded(() => game.getMode().name, '');
    const botStartButton = () => visible('.bot-selection-cta-button-button')[0];
    const primaryStartButton = () => visible('button[data-variant="primary"][data-size*="large"]')[0];
    const clockOf = colour =>
        textOf(document.querySelector(`.clock-${colour} :is([role="timer"], .clock-time-monospace)`));

    function isLobby() {
        return Boolean(botStartButton() || (location.pathname.startsWith('/play/online') && primaryStartButton()));
    }

    function isLoggedIn() {
        return !/\/login|\/register/.test(location.pathname) && !document.querySelector('a[href*="login_and_go"]');
    }

    function isInGame() {
        const board = findBoard();
        return Boolean(board) && modeOf(board.game) === 'playing' && !isLobby();
    }

    /** The profile link has the name in lower case; the avatar's text has it as the user writes it. */
    function userName() {
        const avatar = document.querySelector('a[href*="/member/"] img[alt]');
        if (!avatar)
            return '';
        const linked = avatar.closest('a[href*="/member/"]').getAttribute('href').match(/\/member\/([^/?#]+)/)?.[1];
        if (!linked)
            return avatar.alt.replace(/^avatar( von| of)?\s+/i, '').replace(/['’]s avatar$/i, '').trim();

        const name = guarded(() => decodeURIComponent(linked), linked);
        const start = avatar.alt.toLowerCase().indexOf(name.toLowerCase());
        return start < 0 ? name : avatar.alt.slice(start, start + name.length);
    }

    /** Reads "15 + 10" and "10 min". */
    function timeOf(text) {
        const match = text.match(/^(\d+)\s*\+\s*(\d+)$/) ?? text.match(/^(\d+)[^\d+]*$/);
        return match && {minutes: Number(match[1]), increment: Number(match[2] ?? 0)};
    }

    /** Zero minutes asks for the button of a game without a clock. */
    function timeButton(minutes, increment) {
        const matches = button => {
            if (minutes === 0)
                return button.className.includes('time-sele') && !/\d/.test(textOf(button));
            const time = timeOf(textOf(button));
            return time && time.minutes === minutes && time.increment === increment;
        };
        return visible('button').find(button => !button.querySelector('button') && matches(button));
    }

    function buttonLabelled(pattern, skipped) {
        const labels = button => [button.getAttribute('aria-label') ?? '', textOf(button), button.title];
        return visible('button').find(button => button !== skipped && labels(button).some(text => pattern.test(text)));
    }

    function gameSnapshot(game) {
        const headers = guarded(() => game.getHeaders(), {});
        const header = name => guarded(() => headers[name], '');
        return {
            mode: modeOf(game),
            playingAs: guarded(() => game.getPlayingAs(), 0),
            sans: guarded(() => game.getHistorySANs(), []),
            startFen: header('SetUp') === '1' ? header('FEN') : '',
            over: guarded(() => game.isGameOver(), false),
            result: String(guarded(() => game.getResult(), header('Result') || '*')),
            white: header('White'),
            black: header('Black'),
            whiteElo: String(header('WhiteElo')),
            blackElo: String(header('BlackElo')),
            termination: header('Termination'),
            whiteClock: clockOf('white'),
            blackClock: clockOf('black'),
        };
    }

    function snapshot() {
        const board = findBoard();
        return {
            url: location.href,
            loggedIn: isLoggedIn(),
            lobby: isLobby(),
            user: userName(),
            board: Boolean(board),
            ...(board && gameSnapshot(board.game)),
        };
    }

    /** The board listens to the pointer, not to click() alone, so it gets every event of a real click. */
    function clickAt(clientX, clientY, fallback) {
        const target = document.elementFromPoint(clientX, clientY) ?? fallback;
        const send = (EventType, name, buttons) => target.dispatchEvent(new EventType(name, {
            bubbles: true, cancelable: true, composed: true, view: window,
            clientX, clientY, button: 0, buttons,
            pointerId: 1, pointerType: 'mouse', isPrimary: true,
        }));
        send(PointerEvent, 'pointerdown', 1);
        send(MouseEvent, 'mousedown', 1);
        send(PointerEvent, 'pointerup', 0);
        send(MouseEvent, 'mouseup', 0);
        send(MouseEvent, 'click', 0);
    }

    function clickSquare(board, square) {
        const file = square.charCodeAt(0) - 'a'.charCodeAt(0);
        const rank = square.charCodeAt(1) - '1'.charCodeAt(0);
        const [column, row] = board.classList.contains('flipped') ? [7 - file, rank] : [file, 7 - rank];
        const {left, top, width} = board.getBoundingClientRect();
        const size = width / 8;
        clickAt(left + (column + 0.5) * size, top + (row + 0.5) * size, board);
    }

    function clickPromotionPiece(letter) {
        const board = findBoard();
        if (!board)
            return;
        const colour = guarded(() => board.game.getPlayingAs(), 1) === 2 ? 'b' : 'w';
        const piece = all('.promotion-piece').find(element => element.classList.contains(colour + letter));
        if (!piece)
            return;
        const {left, top, width, height} = piece.getBoundingClientRect();
        clickAt(left + width / 2, top + height / 2, piece);
    }

    /** Does nothing, and takes no time, without an element. */
    async function press(element, pauseAfterwards) {
        if (!element)
            return;
        element.click();
        await sleep(pauseAfterwards);
    }

    /** Answers whether there is a board; only a later snapshot shows whether the site took the move. */
    function move(uci) {
        const board = findBoard();
        if (!board)
            return false;

        // A board that shows an earlier move takes no new one.
        guarded(() => board.game.isAtEndOfLine() || board.game.selectLineEnd());

        clickSquare(board, uci.slice(0, 2));
        setTimeout(() => {
            clickSquare(board, uci.slice(2, 4));
            if (uci.length > 4)
                setTimeout(() => clickPromotionPiece(uci[4]), pause.promotionMenu);
        }, pause.pickUp);
        return true;
    }

    /** `side` is 0 for White, 1 for random and 2 for Black. With null for `minutes` the page keeps its time. */
    async function startComputer(side, minutes, increment) {
        if (!await waitFor(botStartButton, buttonPatience))
            return 'nobutton';

        const sideOptions = () => all('.play-side-selector-option');
        if (sideOptions().length === 0)
            await press(visible('button[class*="cc-dropdown-button-medium"]')[0], pause.dropDown);
        if (sideOptions().length === 3)
            await press(sideOptions()[side], pause.option);

        if (Number.isFinite(minutes)) {
            const time = timeButton(minutes, increment);
            if (!time)
                return 'notime';
            await press(time, pause.option);
        }

        for (let attempt = 0; attempt < startAttempts && !isInGame(); ++attempt) {
            botStartButton()?.click();
            await waitFor(isInGame, startPatience);
        }
        return isInGame() ? 'ok' : 'nostart';
    }

    async function startOnline(minutes, increment, rated) {
        if (!await waitFor(primaryStartButton, buttonPatience))
            return 'nobutton';

        if (!timeButton(minutes, increment)) {
            const dropDowns = visible('button[class*="cc-dropdown-button-x-large"]');
            await press(dropDowns.find(button => /\d/.test(textOf(button))), pause.dropDown);
        }
        const time = timeButton(minutes, increment);
        if (!time)
            return 'notime';

        const ratedBox = visible('input[type="checkbox"]')[0];
        if (ratedBox && ratedBox.checked !== rated)
            await press(ratedBox, pause.checkBox);
        await press(time, pause.timeControl);

        const start = primaryStartButton();
        if (!start)
            return 'nobutton';
        start.click();
        return 'ok';
    }

    async function action(kind) {
        const label = actionLabels[kind];
        const button = label && buttonLabelled(label);
        if (!button)
            return 'nobutton';
        await press(button, pause.confirmation);
        buttonLabelled(label, button)?.click();
        return 'ok';
    }

    window.__tavirel = {snapshot, move, startComputer, startOnline, action};

    let lastPosted = '';
    let lastPostedAt = 0;
    setInterval(() => {
        const text = JSON.stringify(snapshot());
        if (text === lastPosted && Date.now() - lastPostedAt < heartbeatInterval)
            return;
        lastPosted = text;
        lastPostedAt = Date.now();
        document.dispatchEvent(new CustomEvent('tavirel', {detail: text}));
    }, snapshotInterval);
})();
