// The pages of ChessComSite. The server holds the game; a page shows it and turns clicks into commands.
'use strict';

const $ = selector => document.querySelector(selector);
const show = (template, parent) => $(parent).replaceChildren($(template).content.cloneNode(true));
const send = command => fetch(`/${command}`, {method: 'POST'});
const fetchState = async () => (await fetch('/state')).json();

let state;
let atEndOfLine = true;

function showAccount() {
    $('header').innerHTML = state.user
        ? `<a href="/member/${state.user.toLowerCase()}?ref=menu"><img alt="Avatar of ${state.user}"></a>`
        : '<a href="/login_and_go">Log in</a>';
}

/** The board of a lobby looks just like a game in progress. */
function showBoards() {
    show('#boards', 'main');
    $('#preview').game = {getHistorySANs: () => ['a4']};
    $('#board').game = {getMode: () => ({name: 'playing'}), getPlayingAs: () => 1};
}

function showBots() {
    show('#bots', 'aside');
    const bot = location.pathname.match(/([^/]+)-BOT$/)?.[1];
    let side = 'none';
    $('.cc-dropdown-button-medium').onclick = () => show('#sides', '#options');
    $('#options').onclick = event => side = event.target.textContent;
    $('.bot-selection-cta-button-button').onclick = () => bot && send(`start?bot=${bot}&side=${side}`);
}

function showOnline() {
    show('#online', 'aside');
    let time = '10+0';
    $('.cc-dropdown-button-x-large').onclick = () => $('#options').hidden = !$('#options').hidden;
    $('#options').onclick = event => time = event.target.dataset.time ?? time;
    $('#search').onclick = () => send(`search?time=${time}&rated=${$('input').checked}`);
}

function showGame() {
    history.pushState(null, '', `/game/${state.gameNumber}`);
    show('#game', 'aside');
    for (const clock of document.querySelectorAll('aside span'))
        clock.textContent = ` ${state.clock} `;
    $('#resign').onclick = () => $('#confirm').hidden = false;
    $('#confirm').onclick = () => send('resign');
    $('#draw').onclick = () => send('draw');
    $('#abort').onclick = () => send('abort');

    const board = $('#board');
    board.classList.toggle('flipped', state.playingAs === 2);
    board.game = {
        getHeaders: () => state.headers,
        getMode: () => ({name: state.headers.Result === '*' ? 'playing' : 'observing'}),
        getPlayingAs: () => state.playingAs,
        getHistorySANs: () => state.sans,
        isGameOver: () => state.headers.Result !== '*',
        getResult: () => { throw new Error('not available'); },
        isAtEndOfLine: () => atEndOfLine,
        selectLineEnd: () => { atEndOfLine = true; },
    };
    takeMoves(board);
}

/** Calls back only for the complete event sequence of a real click. */
function onFullClick(element, clicked) {
    const sequence = ['pointerdown 1', 'mousedown 1', 'pointerup 0', 'mouseup 0', 'click 0'];
    let seen = [];
    for (const step of sequence) {
        element.addEventListener(step.split(' ')[0], event => {
            event.stopPropagation();
            seen = [...seen, `${event.type} ${event.buttons}`].slice(-sequence.length);
            if (seen.join() === sequence.join())
                clicked(event);
        });
    }
}

function squareAt(board, {clientX, clientY}) {
    const {left, top, width} = board.getBoundingClientRect();
    const [column, row] = [clientX - left, clientY - top].map(offset => Math.floor(8 * offset / width));
    return board.classList.contains('flipped') ? 'hgfedcba'[column] + (row + 1) : 'abcdefgh'[column] + (8 - row);
}

function pieceOn(square) {
    const rank = state.placement.split('/')[8 - square[1]].replace(/\d/g, count => '.'.repeat(count));
    return rank['abcdefgh'.indexOf(square[0])];
}

function offerPromotion(board, move) {
    for (const letter of 'qnrb') {
        const piece = board.appendChild(document.createElement('div'));
        piece.className = `promotion-piece ${state.playingAs === 2 ? 'b' : 'w'}${letter}`;
        onFullClick(piece, () => {
            board.replaceChildren();
            send(`move?uci=${move}${letter}`);
        });
    }
}

function takeMoves(board) {
    let from = null;
    onFullClick(board, event => {
        if (!atEndOfLine)
            return;
        const square = squareAt(board, event);
        if (!from) {
            from = square;
            return;
        }
        if (/p/i.test(pieceOn(from)) && /[18]/.test(square))
            offerPromotion(board, from + square);
        else
            send(`move?uci=${from}${square}`);
        from = null;
    });
}

async function follow() {
    const before = state;
    state = await fetchState();
    if (state.gameNumber !== before.gameNumber)
        showGame();
    // As if someone leafed back through the move list after every move.
    if (state.sans.length !== before.sans.length)
        atEndOfLine = false;
    setTimeout(follow, 50);
}

// Synchronous, because the real site arrives with its account menu in place.
const request = new XMLHttpRequest();
request.open('GET', '/state', false);
request.send();
state = JSON.parse(request.responseText);

if (location.pathname.startsWith('/login')) {
    show('#login', 'main');
    $('input').focus();
} else {
    showAccount();
    if (location.pathname.startsWith('/play/')) {
        showBoards();
        (location.pathname === '/play/online' ? showOnline : showBots)();
        follow();
    }
}
